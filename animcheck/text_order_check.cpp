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

// Takes the names of a run, up to the first that does not carry it on, or
// up to `most` names.
struct RunReader {
    std::vector<RunName>& run;
    std::size_t most;

    bool frameName(const FrameToken& token)
    {
        NumberedName cut = cutNumberedName(token.name);
        if (!run.empty() && !followsAsText(run.back().cut, cut))
            return false;
        run.push_back({cut, token.text, token.offset});
        return run.size() < most;
    }
};

// The names of the run that begins at `begin` of `names`, `most` of them at most.
std::vector<RunName> readRun(std::string_view text, const NameRun& names, std::size_t begin, std::size_t most)
{
    NameRun rest = names;
    rest.begin = begin;
    if (rest.asLines)
        rest.linesBegin = begin;
    std::vector<RunName> run;
    RunReader reader{run, most};
    walkFrameNames(text, rest, reader);
    return run;
}

// The fix of `run`: its names in numeric order (equal numbers in their
// order), in the places of its names; none when a name holds a NUL byte.
Fix runFix(std::string_view text, std::vector<RunName> run, std::string_view animation)
{
    for (const RunName& name : run)
        if (name.text.size() != name.cut.name.size())
            return {};
    const std::size_t begin = run.front().offset, end = run.back().offset + run.back().text.size();
    // The blanks after each name but the last, which stay in their places.
    std::vector<std::string_view> blanks;
    blanks.reserve(run.size());
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const std::size_t blankBegin = run[i].offset + run[i].text.size();
        blanks.push_back(text.substr(blankBegin, run[i + 1].offset - blankBegin));
    }
    std::stable_sort(run.begin(), run.end(), [](const RunName& a, const RunName& b) {
        return compareNumbers(a.cut.digits, b.cut.digits) < 0;
    });
    std::string replacement;
    replacement.reserve(end - begin);
    for (std::size_t i = 0; i < run.size(); ++i) {
        replacement += run[i].text;
        if (i < blanks.size())
            replacement += blanks[i];
    }
    Fix fix;
    fix.edits.push_back({begin, end - begin, std::move(replacement)});
    fix.message = "frames " + quotedText(run.front().text) + " to " + quotedText(run.back().text)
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
        check.told = false;
        return;
    }
    ++check.runLength;
    if (check.told || compareNumbers(before.digits, next.digits) <= 0)
        return;
    // The run's first slip. A run of two names so far is one of text order
    // when a third name carries it on.
    if (check.runLength < 3 && readRun(text, names, check.runBegin, 3).size() < 3)
        return;
    check.told = true;
    Fix fix;
    if (findings.fixes) {
        // The fix needs the run whole: it is read on now, and its names are
        // not looked at again.
        std::vector<RunName> run = readRun(text, names, check.runBegin, names.end - check.runBegin);
        check.toldUntil = run.back().offset + 1;
        check.runLength = 0;
        fix = runFix(text, std::move(run), animation);
    }
    queueFinding(findings, makeFinding(CheckId::textOrder, frame.offset,
                                       "frames of animation " + quotedText(animation)
                                           + " are in text order, not numeric order: " + quotedText(next.name)
                                           + " comes after " + quotedText(before.name),
                                       std::move(fix)));
}
