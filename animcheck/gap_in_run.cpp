/*
 * Finds the single numbers that a run of numbered frames steps over and reports those the list
 * names nowhere. steppedOver judges one step and notes in RunGaps whether the run steps by one.
 * findGapsInRuns takes the gathered numbers, crosses out those a walk of the list meets, and turns
 * the rest into findings.
 */
#include "gap_in_run.h"

#include "numbered_name.h"
#include "printable_text.h"
#include "source_walk.h"

#include <unordered_map>

namespace {

// The walk that marks each skipped number a frame name of the list names.
struct NamedSkipped {
    std::unordered_map<std::string_view, std::size_t>& firstOf; // by name: its first in `skipped`; erased once named
    std::size_t headers = 0;

    // Names before the first header belong to no animation, so they cross out no number.
    RunVisit run(const NameRun&) { return headers > 0 ? RunVisit::names : RunVisit::skip; }
    void header(const SourceToken&, const SourceToken*) { ++headers; }
    void frameName(const FrameToken& token) { firstOf.erase(token.name); }
};

} // namespace

std::string steppedOver(RunGaps& gaps, std::string_view low, std::string_view high)
{
    std::string between = nextNumber(low);
    int apart = compareNumbers(between, high);
    if (apart == 0)
        gaps.stepsByOne = true;
    // From 0006 to 0008, `between` is 0007 and its successor equals `high`, so 0007 is returned;
    // up to 0009 nothing is.
    if (apart < 0 && compareNumbers(nextNumber(between), high) == 0)
        return between;
    return {};
}

void findGapsInRuns(const std::vector<SkippedNumber>& skipped, std::string_view text, std::vector<Finding>& findings)
{
    std::unordered_map<std::string_view, std::size_t> firstOf;
    // try_emplace keeps the first index of a repeated name. The keys point into `skipped`, which
    // must outlive the map unchanged.
    for (std::size_t i = 0; i < skipped.size(); ++i)
        firstOf.try_emplace(skipped[i].name, i);
    SourceCursor cursor = startSourceList(text);
    NamedSkipped walk{firstOf};
    walkSourceList(cursor, walk);
    for (const auto& [name, first] : firstOf) {
        const SkippedNumber& gap = skipped[first];
        findings.push_back(makeFinding(CheckId::gapInRun, gap.place,
                                       "frame " + quotedText(name) + " is neither listed nor drawn: the run goes from "
                                           + quotedText(gap.before) + " to " + quotedText(gap.after)));
    }
}
