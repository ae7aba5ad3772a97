// The fixes of a source list that are certain: a decimal comma in a
// header's number, and numbered frames in text order put in numeric order.
#pragma once

#include "source_place.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One fix: the bytes [offset, offset + size) of the list become `replacement`,
// of the same size.
struct ListFix {
    std::size_t offset = 0;
    std::size_t size = 0;
    std::string replacement;
    std::string message; // what was done, English ASCII, tokens quoted with quotedText
};

// Finds the fixes of `text`, in list order, none overlapping another:
// - a header's number with a decimal comma where the rest of its token is
//   digits ("0,25", "-1,5": digits, a comma, digits), the comma made a point;
// - each run of at least three frame names of an animation that differ only
//   in their number between the same prefix and suffix, that ascend as text
//   but not as numbers (w_0 w_1 w_10 w_11 w_2), the names put in numeric
//   order in the places of the run's names, the blanks between kept; a run
//   with a NUL byte in a name is left as it is.
// Every other byte stays. Never fails.
std::vector<ListFix> findListFixes(std::string_view text);

// Returns `text` with `fixes`, found in it by findListFixes, made.
std::string applyListFixes(std::string_view text, const std::vector<ListFix>& fixes);

// Appends to `line` the fix as "FILE:LINE:COLUMN: fixed: MESSAGE\n", its
// place in `text` counted on by `places`, as findings are.
void formatListFix(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const ListFix& fix);
