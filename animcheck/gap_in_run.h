// The gap-in-run check: a number that a run of numbered frames steps over,
// that no animation lists and no file holds, in a run that steps by one
// elsewhere: a frame never exported (walk_0006.png, walk_0008.png).
#pragma once

#include "finding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A number a run steps over, between two neighbours whose files exist.
struct SkippedNumber {
    std::string name;               // as the list would name it
    std::size_t place = 0;          // where the second neighbour stands
    std::string_view before, after; // the neighbours' names, in list order, pointing into the list
};

// The numbers one run steps over, and whether it steps by one somewhere.
struct RunGaps {
    std::vector<SkippedNumber> skipped;
    bool stepsByOne = false;
};

// Takes a step of a run between the numbers `low` and `high`, `low` below
// `high` (decimal digits): records whether it is a step of one, and
// returns the number between when it steps over exactly one (written as
// `low` is, widened by a carry), else an empty string.
std::string steppedOver(RunGaps& gaps, std::string_view low, std::string_view high);

// Appends to `findings` a warning for each name of `skipped` that no frame
// name of the list `text` is, once, at its first place: "frame "NAME" is
// neither listed nor drawn: the run goes from "BEFORE" to "AFTER"".
void findGapsInRuns(const std::vector<SkippedNumber>& skipped, std::string_view text, std::vector<Finding>& findings);
