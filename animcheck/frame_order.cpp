/*
 * Scans successive frame names for a run in text order whose numbers step backwards, and stops at
 * the first one found.
 */
#include "frame_order.h"

bool scanTextOrder(TextOrderScan& scan, std::string_view name, std::size_t at)
{
    if (scan.found)
        return false;
    NumberedName next = cutNumberedName(name);
    if (scan.runLength > 0 && followsAsText(scan.last, next)) {
        // Only the run's first step back is kept, with the names on either side of it.
        if (!scan.slipped && compareNumbers(scan.last.digits, next.digits) > 0) {
            scan.slipped = true;
            scan.slip = name;
            scan.before = scan.last.name;
            scan.slipAt = at;
        }
        ++scan.runLength;
    } else {
        scan.runLength = 1;
        scan.slipped = false;
    }
    scan.last = next;
    // A slip at a run's second name waits for a third to confirm it.
    scan.found = scan.slipped && scan.runLength >= 3;
    return scan.found;
}

bool slipWaiting(const TextOrderScan& scan)
{
    return scan.slipped && !scan.found;
}

bool settleSlip(TextOrderScan& scan, std::string_view next)
{
    if (!slipWaiting(scan))
        return false;
    // The next name is only tried as that third one; if it does not follow, the slip is dropped.
    scan.found = followsAsText(scan.last, cutNumberedName(next));
    scan.slipped = scan.found;
    return scan.found;
}
