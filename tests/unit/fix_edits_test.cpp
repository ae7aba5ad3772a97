/*
 * Checks that the fixes carried by findings turn a list into the expected text and leave its other
 * bytes alone. The first test runs the real checks over a list and passes their findings to
 * applyFixes, so it covers both which fixes are offered and how they are made. The second hands
 * applyFixes findings built by hand, to reach edits that clash or fall outside the text. The third
 * writes one made fix in three report formats.
 */
#include "fix_edits.h"
#include "list_check.h"
#include "report_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct FixCase {
    const char* what;
    std::string list;
    std::string fixed;                 // the list once fixed
    std::vector<std::string> messages; // each fix made: "OFFSET CHECK: MESSAGE"
};

// The list with the fixes its findings carry made, as --fix makes them.
std::string fixedList(std::string_view list, std::vector<std::string>& messages)
{
    CheckSettings listAlone;
    // The checks then see the list's text alone, so the frames named in the cases need no files.
    listAlone.lookAtFiles = false;
    std::vector<Finding> findings;
    checkListText(list, listAlone, [&](const Finding& finding) { findings.push_back(finding); });
    std::vector<Finding> made;
    // The offsets in the findings count bytes of this same list, so both must come from one text.
    // The call also fills made with the fixes it carried out, leaving out findings without a fix.
    std::string fixed = applyFixes(list, findings, made);
    for (const Finding& finding : made) {
        EXPECT_TRUE(finding.fixMade);
        // A fix that was made is told as a note, whatever severity its finding had when it was
        // reported.
        EXPECT_EQ(finding.severity, Severity::note);
        messages.push_back(std::to_string(finding.offset) + " " + std::string(checkName(finding.check)) + ": "
                           + finding.message);
    }
    return fixed;
}

// Both kinds of fix are covered: a decimal comma in an animation's number, and a run of frames
// sorted as text.
TEST(ListFixes, MakesTheFixesTheFindingsCarryAndKeepsEveryOtherByte)
{
    // A comma becomes a point only when digits alone follow it in the number, so 0,25 changes and
    // 0,5x does not. A run is put in numeric order only when it looks sorted as text: w_1 w_10 w_2
    // is moved, while two names, a reversed run or a ping-pong stay. Names trade places but the
    // blanks between places stay, so a1 a10, two tabs, a2, two blanks, a3 becomes a1 a2, two tabs,
    // a3, two blanks, a10.
    const FixCase cases[] = {
        {"a decimal comma", "#walk 0,25\nw0\n", "#walk 0.25\nw0\n", {"6 cut-number: \"0,25\" is now \"0.25\""}},
        {"a signed number", "#a +1,5 #b -0,5 x", "#a +1.5 #b -0.5 x",
         {"3 cut-number: \"+1,5\" is now \"+1.5\"", "11 cut-number: \"-0,5\" is now \"-0.5\""}},
        {"a line break of its own, a byte order mark", "\xef\xbb\xbf#a\r\n0,5\r\nx\r\n", "\xef\xbb\xbf#a\r\n0.5\r\nx\r\n",
         {"7 cut-number: \"0,5\" is now \"0.5\""}},
        {"a comma not followed by digits alone", "#a 0,5x #b 1, #c 1,,5 #d 1e2,5 #e 0.5,5", "#a 0,5x #b 1, #c 1,,5 #d 1e2,5 #e 0.5,5", {}},
        {"a comma in a frame name", "#a 1 0,5 x,5", "#a 1 0,5 x,5", {}},
        {"a comma in a name read as the number", "#a ,5 x", "#a ,5 x", {}},
        {"a run in text order",
         "#w 1\nw_0\nw_1\nw_10\nw_11\nw_2\nw_3\n", "#w 1\nw_0\nw_1\nw_2\nw_3\nw_10\nw_11\n",
         {"5 text-order: frames \"w_0\" to \"w_11\" of animation \"w\" are now in numeric order"}},
        {"names moved, blanks between kept", "#w 1  a1 a10\t\ta2  a3 b", "#w 1  a1 a2\t\ta3  a10 b",
         {"6 text-order: frames \"a1\" to \"a10\" of animation \"w\" are now in numeric order"}},
        {"every run of an animation, and of the next", "#w 1 x1 x10 x2 y1 y10 y2 #v 1 z1 z10 z2",
         "#w 1 x1 x2 x10 y1 y2 y10 #v 1 z1 z2 z10",
         {"5 text-order: frames \"x1\" to \"x10\" of animation \"w\" are now in numeric order",
          "15 text-order: frames \"y1\" to \"y10\" of animation \"w\" are now in numeric order",
          "30 text-order: frames \"z1\" to \"z10\" of animation \"v\" are now in numeric order"}},
        {"two names only", "#w 1 w_10 w_2", "#w 1 w_10 w_2", {}},
        {"numeric, reverse, ping-pong and padded orders",
         "#a 1 a8 a9 a10 a11 #b 1 b11 b10 b9 #c 1 c8 c9 c10 c9 c8 #d 1 d08 d09 d10", "#a 1 a8 a9 a10 a11 #b 1 b11 b10 b9 #c 1 c8 c9 c10 c9 c8 #d 1 d08 d09 d10", {}},
        {"another prefix or suffix breaks the run", "#a 1 w1 w10 x2 w10.png w2.png", "#a 1 w1 w10 x2 w10.png w2.png", {}},
        {"a run across headers", "#a 1 w1 w10 #b 1 w2", "#a 1 w1 w10 #b 1 w2", {}},
        {"a run with a NUL byte is left alone", "#a 1 w1 w10\0x w2"s, "#a 1 w1 w10\0x w2"s, {}},
        {"a token read as nothing stays in place", "#a 1 w1 w10 \0 w2"s, "#a 1 w1 w2 \0 w10"s,
         {"5 text-order: frames \"w1\" to \"w10\" of animation \"a\" are now in numeric order"}},
        {"equal numbers keep their order", "#a 1 w01 w1 w10 w2", "#a 1 w01 w1 w2 w10",
         {"5 text-order: frames \"w01\" to \"w10\" of animation \"a\" are now in numeric order"}},
        {"frames before the first header", "w1 w10 w2 #a 0,5", "w1 w10 w2 #a 0.5", {"13 cut-number: \"0,5\" is now \"0.5\""}},
        {"the rest of a fixed number is no frame of a run", "#a 0,1 ,10 ,2", "#a 0.1 ,10 ,2", {"3 cut-number: \"0,1\" is now \"0.1\""}},
        {"both kinds", "#a 0,1\nf1 f10 f2\n", "#a 0.1\nf1 f2 f10\n",
         {"3 cut-number: \"0,1\" is now \"0.1\"", "7 text-order: frames \"f1\" to \"f10\" of animation \"a\" are now in numeric order"}},
        {"a list saved as UTF-16", "\xff\xfe#\0a\0 \0""0\0,\0""5\0"s, "\xff\xfe#\0a\0 \0""0\0,\0""5\0"s, {}},
        {"an empty list", "", "", {}},
    };
    for (const FixCase& c : cases) {
        std::vector<std::string> messages;
        // Swapping a comma for a point, or names among their places, keeps the length of the list.
        // A row whose two texts differ in length is therefore a slip in the table, and the
        // substitute text makes it fail.
        EXPECT_EQ(fixedList(c.list, messages), c.list.size() == c.fixed.size() ? c.fixed : "sizes differ") << c.what;
        EXPECT_EQ(messages, c.messages) << c.what;
    }
}

// A finding that carries the edits `edits`, told as `message`.
Finding carrying(std::vector<TextEdit> edits, std::string message)
{
    // The offset is read from the last edit before the next line moves the edits away. Taking the
    // last rather than the first lets a test see which of them a made fix is told at.
    Finding finding = makeFinding(CheckId::textOrder, edits.empty() ? 0 : edits.back().offset, "found");
    finding.fix = {std::move(edits), std::move(message)};
    return finding;
}

TEST(ApplyFixes, MakesEachFixWholeOrNotAtAll)
{
    const std::string text = "abcdefgh";
    // Offsets refer to the original text, so earlier edits do not shift later ones. The fix at 0
    // and 2 replaces a and cd; the edit at 3 falls inside cd and is dropped, and 7 with length 2
    // runs past the 8 bytes. The last finding lists 4 before 1, so neither of its edits is made,
    // though each would fit alone. The edit of length 0 inserts a plus sign before f.
    const std::vector<Finding> findings = {
        carrying({{6, 1, "G"}}, "g"),
        carrying({{0, 1, "A"}, {2, 2, "CD!"}}, "a and cd"),
        makeFinding(CheckId::nulByte, 1, "no fix"),
        carrying({{3, 1, "x"}}, "overlaps cd"),
        carrying({{5, 0, "+"}}, "inserts"),
        carrying({{7, 2, "HH"}}, "past the end"),
        carrying({{4, 1, "E"}, {1, 1, "B"}}, "out of order"),
    };
    std::vector<Finding> made;
    EXPECT_EQ(applyFixes(text, findings, made), "AbCD!e+fGh");
    std::vector<std::string> told;
    for (const Finding& finding : made)
        told.push_back(std::to_string(finding.offset) + " " + finding.message);
    // Made fixes come in text order, not in the order given. The two-part fix is told at 0, its
    // first edit, although its finding stood at 2, and each carries the message of its fix instead
    // of "found".
    EXPECT_EQ(told, (std::vector<std::string>{"0 a and cd", "5 inserts", "6 g"}));
}

TEST(ListFixes, TellsEachFixMadeInEveryFormat)
{
    const Finding made = fixMadeFinding(carrying({{2, 4, "0.25"}}, "\"0,25\" is now \"0.25\""));
    // The same note is worded as fixed, note or notice, depending on the format. Only JSON has to
    // escape the quotes in the message.
    const std::pair<ReportFormat, std::string> forms[] = {
        {ReportFormat::gnu, "DefI.txt:1:3: fixed: \"0,25\" is now \"0.25\"\n"},
        {ReportFormat::json, "[\n{\"file\": \"DefI.txt\", \"line\": 1, \"column\": 3, \"severity\": \"note\", \"check\": "
                             "\"text-order\", \"message\": \"\\\"0,25\\\" is now \\\"0.25\\\"\"}\n]\n"},
        {ReportFormat::github, "::notice file=DefI.txt,line=1,col=3,title=text-order::\"0,25\" is now \"0.25\"\n"},
    };
    for (const auto& [format, expected] : forms) {
        Report report{format, "DefI.txt"};
        std::string out;
        appendFinding(out, report, TextPlace{1, 3}, made);
        // JSON needs this call to close its array; the expected texts show that the other two
        // formats add nothing here.
        appendReportEnd(out, report);
        EXPECT_EQ(out, expected);
    }
}

} // namespace
