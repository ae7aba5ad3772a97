#include "text_order_check.h"

#include "printable_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A frame name of a run, as typed.
struct RunName {
    NumberedName cut;
    std::string_view text;
    std::size_t offset = 0;
};

// Takes the names of a run, up to the first that does not carry it on.
struct RunReader {
    std::vector<RunName>& run;

    bool frameName(const FrameToken& token)
    {
        NumberedName cut = cutNumberedName(token.name);
        if (!run.empty() && !followsAsText(run.back().cut, cut))
            return false;
        run.push_back({cut, token.text, token.offset});
        return true;
    }
};

// The names of the run that begins at `begin` of `names`.
std::vector<RunName> readRun(std::string_view text, const NameRun& names, std::size_t begin)
{
    NameRun rest = names;
    rest.begin = begin;
    if (rest.asLines)
        rest.linesBegin = begin;
    std::vector<RunName> run;
    RunReader reader{run};
    walkFrameNames(text, rest, reader);
    return run;
}

// The fix of `run`: its names in numeric order (equal numbers in their
// order), in the places of its names; none when a name holds a NUL byte.
Fix runFix(std::string_view text, const std::vector<RunName>& run, std::string_view animation)
{
    for (const RunName& name : run)
        if (name.text.size() != name.cut.name.size())
            return {};
    std::vector<RunName> sorted = run;
    std::stable_sort(sorted.begin(), sorted.end(), [](const RunName& a, const RunName& b) {
        return compareNumbers(a.cut.digits, b.cut.digits) < 0;
    });
    const std::size_t begin = run.front().offset, end = run.back().offset + run.back().text.size();
    std::string replacement;
    replacement.reserve(end - begin);
    for (std::size_t i = 0; i < run.size(); ++i) {
        replacement += sorted[i].text;
        if (i + 1 < run.size()) {
            const std::size_t blankBegin = run[i].offset + run[i].text.size();
            replacement += text.substr(blankBegin, run[i + 1].offset - blankBegin);
        }
    }
    Fix fix;
    fix.edits.push_back({begin, end - begin, std::move(replacement)});
    fix.message = "frames " + quotedText(sorted.front().text) + " to " + quotedText(sorted.back().text)
                  + " of animation " + quotedText(animation) + " are now in numeric order";
    return fix;
}

} // namespace

void checkTextOrder(TextOrderCheck& check, std::string_view text, const NameRun& names, std::string_view animation,
                    const FrameToken& frame, FindingQueue& findings)
{
    if (frame.offset < check.toldUntil)
        return;
    const NumberedName next = cutNumberedName(frame.name);
    const NumberedName before = check.last;
    check.last = next;
    if (check.runLength == 0 || !followsAsText(before, next)) {
        check.runLength = 1;
        check.runBegin = frame.offset;
        return;
    }
    ++check.runLength;
    if (compareNumbers(before.digits, next.digits) <= 0)
        return;
    // The run's first slip: the run is read whole, from its first name.
    const std::vector<RunName> run = readRun(text, names, check.runBegin);
    check.toldUntil = run.back().offset + 1;
    check.runLength = 0;
    if (run.size() < 3)
        return;
    queueFinding(findings, makeFinding(CheckId::textOrder, frame.offset,
                                       "frames of animation " + quotedText(animation)
                                           + " are in text order, not numeric order: " + quotedText(next.name)
                                           + " comes after " + quotedText(before.name),
                                       runFix(text, run, animation)));
}
