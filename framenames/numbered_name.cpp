#include "numbered_name.h"

#include "decimal_text.h"

#include <tuple>
#include <utility>

namespace {

// Where the scale mark ("@2x", "@1.5x") of a name whose last digits are
// name[begin, end) begins, when those digits are its scale: '@', digits
// with at most one '.', 'x', then the end of the name or its extension;
// npos when they are not.
std::size_t scaleMarkBegin(std::string_view name, std::size_t begin, std::size_t end)
{
    if (end >= name.size() || name[end] != 'x' || (end + 1 < name.size() && name[end + 1] != '.'))
        return std::string_view::npos;
    if (begin >= 2 && name[begin - 1] == '.' && isDigit(name[begin - 2]))
        while (--begin > 0 && isDigit(name[begin - 1])) {
        }
    return begin > 0 && name[begin - 1] == '@' ? begin - 1 : std::string_view::npos;
}

// The last run of digits of name[0, before): its begin and end.
std::pair<std::size_t, std::size_t> lastDigits(std::string_view name, std::size_t before)
{
    std::size_t end = before;
    while (end > 0 && !isDigit(name[end - 1]))
        --end;
    std::size_t begin = end;
    while (begin > 0 && isDigit(name[begin - 1]))
        --begin;
    return {begin, end};
}

} // namespace

NumberedName cutNumberedName(std::string_view name)
{
    auto [begin, end] = lastDigits(name, name.size());
    if (std::size_t mark = scaleMarkBegin(name, begin, end); mark != std::string_view::npos)
        std::tie(begin, end) = lastDigits(name, mark);
    return {name, name.substr(0, begin), name.substr(begin, end - begin), name.substr(end), name.substr(begin)};
}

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

std::string nextNumber(std::string_view digits)
{
    std::string next(digits);
    std::size_t end = next.size();
    countUp(next, 0, end);
    return next;
}
