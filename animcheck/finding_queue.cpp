#include "finding_queue.h"

#include <algorithm>
#include <limits>

void queueFinding(FindingQueue& queue, FindingSource source, Finding finding)
{
    auto after = std::upper_bound(queue.pending.begin(), queue.pending.end(), std::pair{finding.offset, source},
                                  [](const std::pair<std::size_t, FindingSource>& key, const QueuedFinding& queued) {
                                      return key < std::pair{queued.finding.offset, queued.source};
                                  });
    queue.pending.insert(after, {std::move(finding), source});
    queue.mostPending = std::max(queue.mostPending, queue.pending.size());
}

void settleFindings(FindingQueue& queue, std::size_t offset)
{
    std::size_t settled = 0;
    while (settled < queue.pending.size() && queue.pending[settled].finding.offset < offset)
        queue.sink(queue.pending[settled++].finding);
    queue.pending.erase(queue.pending.begin(), queue.pending.begin() + static_cast<std::ptrdiff_t>(settled));
}

void flushFindings(FindingQueue& queue)
{
    settleFindings(queue, std::numeric_limits<std::size_t>::max());
}
