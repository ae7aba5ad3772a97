#include "frame_glob.h"

#include <cstddef>

namespace {

constexpr std::size_t noSet = std::string_view::npos;

// The end (one past its "]") of the set that opens at `at`, a "["; noSet
// when no "]" closes it. A "]" first in the set, or after its "!" or "^", is
// one of its characters.
std::size_t setEnd(std::string_view pattern, std::size_t at)
{
    std::size_t i = at + 1;
    if (i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^'))
        ++i;
    if (i < pattern.size() && pattern[i] == ']')
        ++i;
    while (i < pattern.size() && pattern[i] != ']')
        ++i;
    return i < pattern.size() ? i + 1 : noSet;
}

// Whether `c` is in the set pattern[at, end), "[" to "]".
bool inSet(std::string_view pattern, std::size_t at, std::size_t end, char c)
{
    std::size_t i = at + 1;
    const bool negated = pattern[i] == '!' || pattern[i] == '^';
    if (negated)
        ++i;
    bool found = false;
    for (const std::size_t last = end - 1; i < last; ++i) {
        const auto low = static_cast<unsigned char>(pattern[i]);
        if (i + 2 < last && pattern[i + 1] == '-') {
            found |= low <= static_cast<unsigned char>(c) && static_cast<unsigned char>(c) <= static_cast<unsigned char>(pattern[i + 2]);
            i += 2;
        } else {
            found |= pattern[i] == c;
        }
    }
    return found != negated;
}

} // namespace

std::string globProblem(std::string_view pattern)
{
    if (pattern.empty())
        return "is empty";
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == '[') {
            const std::size_t end = setEnd(pattern, i);
            if (end == noSet)
                return "has a \"[\" without its \"]\"";
            i = end - 1;
        }
    return {};
}

bool globMatches(std::string_view pattern, std::string_view name)
{
    if (!globProblem(pattern).empty())
        return false;
    std::size_t p = 0, n = 0;
    // The last "*" met and the character of the name it was tried up to:
    // on a mismatch it takes one character more, never a "/".
    std::size_t star = noSet, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = ++p;
            starName = n;
            continue;
        }
        if (p < pattern.size() && name[n] != '/') {
            if (pattern[p] == '?') {
                ++p, ++n;
                continue;
            }
            if (pattern[p] == '[') {
                const std::size_t end = setEnd(pattern, p);
                if (inSet(pattern, p, end, name[n])) {
                    p = end, ++n;
                    continue;
                }
            } else if (pattern[p] == name[n]) {
                ++p, ++n;
                continue;
            }
        } else if (p < pattern.size() && pattern[p] == '/' && name[n] == '/') {
            ++p, ++n;
            continue;
        }
        if (star == noSet || name[starName] == '/')
            return false;
        p = star;
        n = ++starName;
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
