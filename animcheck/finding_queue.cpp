/*
 * Keeps pending findings sorted by offset, then check family, and passes them to the sink from the
 * front. Callers queue as they walk the list, settle up to an offset they have passed, and flush
 * at the end.
 */
#include "finding_queue.h"

#include <algorithm>
#include <limits>

void queueFinding(FindingQueue& queue, Finding finding)
{
    if (queue.off[static_cast<std::size_t>(finding.check)])
        return;
    const CheckFamily family = checkInfo(finding.check).family;
    finding.severity = queue.severities[static_cast<std::size_t>(finding.check)];
    if (!queue.fixes)
        finding.fix = {};
    // The upper bound keeps equals in queueing order: with offsets 5, 5 and 9 pending in one
    // family, a new 5 goes in third.
    auto after = std::upper_bound(queue.pending.begin(), queue.pending.end(), std::pair{finding.offset, family},
                                  [](const std::pair<std::size_t, CheckFamily>& key, const QueuedFinding& queued) {
                                      return key < std::pair{queued.finding.offset, queued.family};
                                  });
    queue.pending.insert(after, {std::move(finding), family});
    queue.mostPending = std::max(queue.mostPending, queue.pending.size());
}

void settleFindings(FindingQueue& queue, std::size_t offset)
{
    std::size_t settled = 0;
    // A finding exactly at the offset stays pending, since others may still be queued there.
    while (settled < queue.pending.size() && queue.pending[settled].finding.offset < offset)
        queue.sink(queue.pending[settled++].finding);
    queue.pending.erase(queue.pending.begin(), queue.pending.begin() + static_cast<std::ptrdiff_t>(settled));
}

void flushFindings(FindingQueue& queue)
{
    settleFindings(queue, std::numeric_limits<std::size_t>::max());
}
