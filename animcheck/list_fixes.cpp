/*
 * Finds two kinds of fix in a list, decimal commas in header numbers and numbered frames in text
 * order, and applies them to a copy of the text. findListFixes goes through the list once, by
 * turns over a stretch of frame names and a header with its number. Its fixes therefore come out
 * in ascending order without overlap, which applyListFixes relies on. Offsets in a fix always
 * refer to the text before any fix.
 */
#include "list_fixes.h"

#include "decimal_text.h"
#include "numbered_name.h"
#include "printable_text.h"
#include "source_cursor.h"

#include <algorithm>

namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c); });
}

// The fix of a number token whose number stops at a decimal comma followed
// by digits alone; false when there is none.
bool decimalCommaFix(const SourceToken& number, ListFix& fix)
{
    std::string_view text = number.text;
    std::size_t comma = number.numberLength;
    if (comma >= text.size() || text[comma] != ',')
        return false;
    std::string_view whole = text.substr(0, comma);
    if (!whole.empty() && (whole[0] == '+' || whole[0] == '-'))
        whole.remove_prefix(1);
    // For "-1,5" the number stops at index 2, the sign is dropped from `whole`, and "1" and "5"
    // are both digits, giving "-1.5". "1,5,2" gets no fix, since "5,2" is not digits alone.
    if (!allDigits(whole) || !allDigits(text.substr(comma + 1)))
        return false;
    std::string fixed(text);
    fixed[comma] = '.';
    fix = {number.offset, text.size(), fixed, quotedText(text) + " is now " + quotedText(fixed)};
    return true;
}

// A frame name of a run, as typed.
struct RunName {
    NumberedName cut;
    std::string_view text;
    std::size_t offset = 0;
};

// The fix of a run that ascends as text: its names in numeric order, when
// they are not already and there are three or more.
void fixRun(std::string_view list, const std::vector<RunName>& run, std::string_view animation,
            std::vector<ListFix>& fixes)
{
    if (run.size() < 3)
        return;
    bool numeric = true;
    for (std::size_t i = 1; i < run.size(); ++i) {
        // Equal numbers count as in order, so a repeated frame alone does not call for sorting.
        numeric &= compareNumbers(run[i - 1].cut.digits, run[i].cut.digits) <= 0;
        // A token longer than its cut name keeps the whole run from being fixed. The loop starts
        // at the second name, so the first is tested after it.
        if (run[i].text.size() != run[i].cut.name.size())
            return;
    }
    if (numeric || run[0].text.size() != run[0].cut.name.size())
        return;
    std::vector<RunName> sorted = run;
    // Stable, so that names with equal numbers keep their order in the list.
    std::stable_sort(sorted.begin(), sorted.end(), [](const RunName& a, const RunName& b) {
        return compareNumbers(a.cut.digits, b.cut.digits) < 0;
    });
    std::size_t begin = run.front().offset, end = run.back().offset + run.back().text.size();
    std::string replacement;
    // Names change places but the blanks between them stay: "w_1, newline, w_10, two spaces, w_2"
    // keeps its newline first and its two spaces second. The replacement is as long as the text it
    // replaces.
    for (std::size_t i = 0; i < run.size(); ++i) {
        replacement += sorted[i].text;
        if (i + 1 < run.size()) {
            std::size_t blankBegin = run[i].offset + run[i].text.size();
            replacement += list.substr(blankBegin, run[i + 1].offset - blankBegin);
        }
    }
    fixes.push_back({begin, end - begin, replacement,
                     "frames " + quotedText(sorted.front().text) + " to " + quotedText(sorted.back().text)
                         + " of animation " + quotedText(animation) + " are now in numeric order"});
}

} // namespace

std::vector<ListFix> findListFixes(std::string_view text)
{
    std::vector<ListFix> fixes;
    SourceCursor cursor = startSourceList(text);
    SourceToken token;
    std::string_view animation;
    bool inAnimation = false;
    std::vector<RunName> run;
    for (;;) {
        // The main cursor passes the names even before the first header, where the inner loop
        // reads none of them.
        SourceCursor names = cursorOver(text, skipFrameNames(cursor));
        while (inAnimation && nextToken(names, token)) {
            if (token.kind == TokenKind::empty)
                continue;
            // The rest of a number fixed is part of that fix.
            if (!fixes.empty() && token.offset < fixes.back().offset + fixes.back().size)
                continue;
            RunName name{cutNumberedName(token.name), token.text, token.offset};
            // A name that does not carry on the run closes it and starts the next one, so one
            // animation can yield several fixes.
            if (!run.empty() && !followsAsText(run.back().cut, name.cut)) {
                fixRun(text, run, animation, fixes);
                run.clear();
            }
            run.push_back(name);
        }
        // The last run is settled before the next header is read, while `animation` still names
        // the one it belongs to.
        fixRun(text, run, animation, fixes);
        run.clear();
        if (!nextToken(cursor, token))
            break;
        inAnimation = true;
        // Kept now, because `token` is reused for the header's number.
        animation = token.name;
        ListFix fix;
        if (readHeaderNumber(cursor, token) && decimalCommaFix(token, fix))
            fixes.push_back(std::move(fix));
    }
    return fixes;
}

// `fixes` must ascend and not overlap: each step copies the text from the end of the last fix to
// the start of the next, and a fix starting earlier would make that length wrap around.
std::string applyListFixes(std::string_view text, const std::vector<ListFix>& fixes)
{
    std::string fixed;
    fixed.reserve(text.size());
    std::size_t at = 0;
    for (const ListFix& fix : fixes) {
        fixed += text.substr(at, fix.offset - at);
        fixed += fix.replacement;
        at = fix.offset + fix.size;
    }
    fixed += text.substr(at);
    return fixed;
}

void formatListFix(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const ListFix& fix)
{
    TextPlace place = advancePlace(places, text, 0, fix.offset);
    line += file;
    line += ':' + std::to_string(place.line) + ':' + std::to_string(place.column) + ": fixed: ";
    line += fix.message;
    line += '\n';
}
