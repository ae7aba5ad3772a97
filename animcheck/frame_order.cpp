#include "frame_order.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A name cut around its last run of digits; `rest` is the digits and the suffix.
struct NumberedName {
    std::string_view prefix, digits, suffix, rest;
};

NumberedName cut(std::string_view name)
{
    std::size_t end = name.size();
    while (end > 0 && !isDigit(name[end - 1]))
        --end;
    std::size_t begin = end;
    while (begin > 0 && isDigit(name[begin - 1]))
        --begin;
    return {name.substr(0, begin), name.substr(begin, end - begin), name.substr(end), name.substr(begin)};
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

std::size_t findTextOrder(const std::vector<std::string_view>& names)
{
    std::size_t runStart = 0;
    while (runStart < names.size()) {
        // The longest run from runStart of numbered names that ascend as text.
        NumberedName last = cut(names[runStart]);
        std::size_t end = runStart + 1;
        std::size_t slip = names.size();
        for (; end < names.size(); ++end) {
            NumberedName next = cut(names[end]);
            if (!followsAsText(last, next))
                break;
            if (slip == names.size() && compareNumbers(last.digits, next.digits) > 0)
                slip = end;
            last = next;
        }
        if (end - runStart >= 3 && slip < names.size())
            return slip;
        runStart = end;
    }
    return names.size();
}
