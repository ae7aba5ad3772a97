/*
 * Rewrites the list in one forward pass: the fixes are sorted by first edit, each is tested whole
 * against the text not yet consumed, and those that fit are copied out with the text between them.
 */
#include "fix_edits.h"

#include <algorithm>
#include <cstddef>

namespace {

// Whether the edits of `fix` stand in order within the text from `from`
// on, none overlapping another.
bool fitsFrom(const Fix& fix, std::size_t from, std::size_t size)
{
    for (const TextEdit& edit : fix.edits) {
        // The offset is tested before the subtraction, which would otherwise wrap round below
        // zero.
        if (edit.offset < from || edit.offset > size || edit.size > size - edit.offset)
            return false;
        from = edit.offset + edit.size;
    }
    return true;
}

} // namespace

std::string applyFixes(std::string_view text, const std::vector<Finding>& findings, std::vector<Finding>& made)
{
    std::vector<const Finding*> fixed;
    for (const Finding& finding : findings)
        if (!finding.fix.edits.empty())
            fixed.push_back(&finding);
    // Being stable, the sort lets the earlier finding win when two fixes start at one offset and
    // overlap.
    std::stable_sort(fixed.begin(), fixed.end(), [](const Finding* a, const Finding* b) {
        return a->fix.edits.front().offset < b->fix.edits.front().offset;
    });
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    for (const Finding* finding : fixed) {
        if (!fitsFrom(finding->fix, at, text.size()))
            continue;
        for (const TextEdit& edit : finding->fix.edits) {
            // In "abcd", replacing 2 bytes at 1 with "X" appends "a" and "X" and moves on to 3;
            // the tail then adds "d", giving "aXd".
            result += text.substr(at, edit.offset - at);
            result += edit.text;
            at = edit.offset + edit.size;
        }
        made.push_back(fixMadeFinding(*finding));
    }
    result += text.substr(at);
    return result;
}
