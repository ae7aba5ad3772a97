#include "frame_order.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

NumberedName cut(std::string_view name)
{
    std::size_t end = name.size();
    while (end > 0 && !isDigit(name[end - 1]))
        --end;
    std::size_t begin = end;
    while (begin > 0 && isDigit(name[begin - 1]))
        --begin;
    return {name, name.substr(0, begin), name.substr(begin, end - begin), name.substr(end), name.substr(begin)};
}

// Compares two digit runs as numbers: below zero, zero or above zero.
int compareNumbers(std::string_view a, std::string_view b)
{
    while (a.size() > 1 && a[0] == '0')
        a.remove_prefix(1);
    while (b.size() > 1 && b[0] == '0')
        b.remove_prefix(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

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
    NumberedName next = cut(name);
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
    scan.found = followsAsText(scan.last, cut(next));
    scan.slipped = scan.found;
    return scan.found;
}
