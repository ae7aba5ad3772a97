#include "text_order_check.h"

#include "printable_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A frame name of a run, as typed, and its number's digits from the first
// that is not a leading zero.
struct RunName {
    std::string_view text;
    std::string_view number;
    std::size_t offset = 0;
};

std::string_view withoutLeadingZeros(std::string_view digits)
{
    while (digits.size() > 1 && digits[0] == '0')
        digits.remove_prefix(1);
    return digits;
}

// The names of a run: what the fix moves.
struct Run {
    std::vector<RunName> names;
    bool cut = false; // a name of it is cut at a NUL byte
};

// Takes the names of a run, up to the first that does not carry it on, or
// up to `most` names.
struct RunReader {
    Run& run;
    std::size_t most;
    NumberedName last{};

    bool frameName(const FrameToken& token)
    {
        NumberedName next = cutNumberedName(token.name);
        if (!run.names.empty() && !followsAsText(last, next))
            return false;
        run.names.push_back({token.text, withoutLeadingZeros(next.digits), token.offset});
        run.cut |= token.name.size() != token.text.size();
        last = next;
        return run.names.size() < most;
    }
};

// The names of the run that begins at `begin` of `names`, `most` of them at most.
Run readRun(std::string_view text, const NameRun& names, std::size_t begin, std::size_t most)
{
    NameRun rest = names;
    rest.begin = begin;
    if (rest.asLines)
        rest.linesBegin = begin;
    Run run;
    RunReader reader{run, most};
    walkFrameNames(text, rest, reader);
    return run;
}

// The fix of `run`: its names in numeric order (equal numbers in their
// order), in the places of its names, the blanks between kept; none when a
// name holds a NUL byte.
Fix runFix(std::string_view text, Run run, std::string_view animation)
{
    if (run.cut)
        return {};
    std::vector<RunName>& names = run.names;
    const std::size_t begin = names.front().offset, end = names.back().offset + names.back().text.size();
    // The blanks after each name but the last, which stay in their places.
    std::vector<std::string_view> blanks;
    blanks.reserve(names.size());
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const std::size_t blankBegin = names[i].offset + names[i].text.size();
        blanks.push_back(text.substr(blankBegin, names[i + 1].offset - blankBegin));
    }
    std::stable_sort(names.begin(), names.end(), [](const RunName& a, const RunName& b) {
        return compareNumbers(a.number, b.number) < 0;
    });
    std::string replacement;
    replacement.reserve(end - begin);
    for (std::size_t i = 0; i < names.size(); ++i) {
        replacement += names[i].text;
        if (i < blanks.size())
            replacement += blanks[i];
    }
    Fix fix;
    fix.edits.push_back({begin, end - begin, std::move(replacement)});
    fix.message = "frames " + quotedText(names.front().text) + " to " + quotedText(names.back().text)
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
    if (check.runLength == 0 || !followsAsText(check.last, next)) {
        check.last = next;
        check.runLength = 1;
        check.runBegin = frame.offset;
        check.told = false;
        return;
    }
    ++check.runLength;
    if (check.told || compareNumbers(check.last.digits, next.digits) <= 0) {
        check.last = next;
        return;
    }
    const NumberedName before = check.last;
    check.last = next;
    // The run's first slip. A run of two names so far is one of text order
    // when a third name carries it on.
    if (check.runLength < 3 && readRun(text, names, check.runBegin, 3).names.size() < 3)
        return;
    check.told = true;
    Fix fix;
    if (findings.fixes) {
        // The fix needs the run whole: it is read on now, and its names are
        // not looked at again.
        Run run = readRun(text, names, check.runBegin, names.end - check.runBegin);
        check.toldUntil = run.names.back().offset + 1;
        check.runLength = 0;
        fix = runFix(text, std::move(run), animation);
    }
    queueFinding(findings, makeFinding(CheckId::textOrder, frame.offset,
                                       "frames of animation " + quotedText(animation)
                                           + " are in text order, not numeric order: " + quotedText(next.name)
                                           + " comes after " + quotedText(before.name),
                                       std::move(fix)));
}
