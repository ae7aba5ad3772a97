#include "frame_order.h"

namespace {

// Whether `next` follows `last` in a run: the same prefix and suffix around
// a number, and after it as text (which, past the shared prefix, is the
// number and the suffix).
bool followsAsText(const NumberedName& last, const NumberedName& next)
{
    if (last.digits.empty() || next.digits.empty() || last.prefix != next.prefix || last.suffix != next.suffix)
        return false;
    return last.rest < next.rest;
}

} // namespace

bool scanTextOrder(TextOrderScan& scan, std::string_view name, std::size_t at)
{
    if (scan.found)
        return false;
    NumberedName next = cutNumberedName(name);
    if (scan.runLength > 0 && followsAsText(scan.last, next)) {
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
    scan.found = followsAsText(scan.last, cutNumberedName(next));
    scan.slipped = scan.found;
    return scan.found;
}
