// Each check of the list's own walk, on its own table: lists in, the
// check's findings out (with the list its fix makes, when it carries one).
#include "check_findings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Runs one check over its table and compares its findings whole and in order, so an empty list of
// findings asserts that the check says nothing. A finding is written as line, column and message,
// both counted from 1, with " => " and the fixed list after it when it carries a fix.
void expectFindings(CheckId check, const std::vector<CheckCase>& cases)
{
    for (const CheckCase& c : cases)
        EXPECT_EQ(findingsOf(c.list, check), c.findings) << checkName(check) << ": " << c.what;
}

TEST(ListChecks, Utf16List)
{
    // The s suffix keeps the NUL bytes of the UTF-16 text. The literal is split before the 1
    // because "\01" would be read as a single octal escape.
    expectFindings(CheckId::utf16List, {
        {"little-endian", "\xff\xfe#\0a\0 \0""1\0"s, {"1:1 the list is UTF-16 text; save it as UTF-8"}},
        {"big-endian", "\xfe\xff\0#\0a"s, {"1:1 the list is UTF-16 text; save it as UTF-8"}},
        {"UTF-8 with a byte order mark", "\xef\xbb\xbf#a 1 x", {}},
    });
}

TEST(ListChecks, StrayFrame)
{
    const std::string refuses = " comes before the first header; animdef refuses the list";
    // One finding stands for all the names before the first header: with w1 and w2 both there, w1
    // alone is reported.
    expectFindings(CheckId::strayFrame, {
        {"a name first", "x #a 1 y", {"1:1 frame name \"x\"" + refuses}},
        {"the first of several, on a later line", "\n  w1 w2\n#a 1", {"2:3 frame name \"w1\"" + refuses}},
        {"a header first", "#a 1 x", {}},
        {"only blanks before the header", " \n\t#a 1 x", {}},
    });
}

TEST(ListChecks, EmptyHeader)
{
    const std::string says = "header \"#\" has an empty name: a blank follows the '#', so ";
    // The message quotes what the blank cut off from the '#'. In "# b 2 c" that is the name and
    // the number; with the 2 on the next line, or with no number, only "b" is quoted.
    expectFindings(CheckId::emptyHeader, {
        {"a name and a number", "# b 2 c", {"1:1 " + says + "\"b\" and \"2\" become frame names"}},
        {"a name alone", "# b x", {"1:1 " + says + "\"b\" becomes a frame name"}},
        {"the number on the next line", "# b\n2", {"1:1 " + says + "\"b\" becomes a frame name"}},
        {"a named header", "#a 1 x", {}},
    });
}

TEST(ListChecks, NulByte)
{
    // The column is that of the token, not of the NUL: in the first case the token starts at 6 and
    // the NUL is at 7. What is lost depends on the place: a token is cut at its NUL, and one that
    // begins with it counts for nothing.
    expectFindings(CheckId::nulByte, {
        {"in a frame name", "#a 1 x\0y"s, {"1:6 frame name \"x\\x00y\" holds a NUL byte; it is cut to \"x\""}},
        {"first in a token", "#a 1 x \0z"s, {"1:8 token \"\\x00z\" begins with a NUL byte; it is read as nothing"}},
        {"in a header", "#a\0b 1 x"s, {"1:1 header \"#a\\x00b\" holds a NUL byte; its name is cut to \"a\""}},
        {"none", "#a 1 x", {}},
    });
}

TEST(ListChecks, DuplicateName)
{
    expectFindings(CheckId::duplicateName, {
        {"a name again", "#a 1 x\n#b 1 y\n#a 2 z",
         {"3:1 animation name \"a\" is used a second time; it was first used on line 1"}},
        {"a third time", "#a 1 x #a 1 y\n#a 1 z",
         {"1:8 animation name \"a\" is used a second time; it was first used on line 1",
          "2:1 animation name \"a\" is used a second time; it was first used on line 1"}},
        {"distinct names", "#a 1 x #b 1 y", {}},
    });
}

TEST(ListChecks, CutNumber)
{
    const std::string cut = "number \"0,5\" stops inside its token: the number is read as \"0\" and \",5\" becomes a frame name";
    // The decimal comma alone carries a fix, since "0,5" can be turned into 0.5; "1x" is reported
    // without one.
    expectFindings(CheckId::cutNumber, {
        {"a decimal comma, fixed", "#a 0,5 x", {"1:4 " + cut + " => #a 0.5 x"}},
        {"other bytes after the number", "#a 1x y",
         {"1:4 number \"1x\" stops inside its token: the number is read as \"1\" and \"x\" becomes a frame name"}},
        {"a whole number", "#a 0.5 x", {}},
    });
}

TEST(ListChecks, NumberRange)
{
    const std::string beyond = " is beyond the range of single precision; it becomes ";
    // The largest float is about 3.4e38, so 3e38 still fits while 1e40 turns into an infinity that
    // keeps its sign.
    expectFindings(CheckId::numberRange, {
        {"too big", "#a 1e40 x", {"1:4 number \"1e40\"" + beyond + "inf"}},
        {"too big below zero", "#a -1e40 x", {"1:4 number \"-1e40\"" + beyond + "-inf"}},
        {"within the range", "#a 3e38 x", {}},
    });
}

TEST(ListChecks, MissingNumber)
{
    const std::string none = " has no number after it; the animation's number becomes 0";
    // The finding stands at the header that lacks its number, not at the token found in its place,
    // which may be the next header or the end of the list.
    expectFindings(CheckId::missingNumber, {
        {"at the end", "#a 1 x\n#b", {"2:1 header \"#b\"" + none}},
        {"a header next", "#a\n#b 1 x", {"1:1 header \"#a\"" + none}},
        {"a number", "#a 1", {}},
    });
}

TEST(ListChecks, EmptyAnimation)
{
    const std::string empty = " has no frame name after its header; its ANIM range is empty";
    // A number does not count as a frame, so "#a 1" followed by another header is still empty.
    expectFindings(CheckId::emptyAnimation, {
        {"a header next", "#a 1\n#b 1 x", {"1:1 animation \"a\"" + empty}},
        {"at the end", "#a 1 x #b 2", {"1:8 animation \"b\"" + empty}},
        {"a name after the number", "#a 1 x", {}},
    });
}

} // namespace
