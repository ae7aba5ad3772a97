#include "check_findings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string slip = "frames of animation \"a\" are in text order, not numeric order: ";

TEST(TextOrderCheck, FindsEachRunInTextOrderWithItsFix)
{
    const CheckCase cases[] = {
        {"no name", "#a 1\n", {}},
        {"a run of names one a line", "#a 1\nw_0\nw_1\nw_10\nw_11\nw_2\nw_3\n",
         {"6:1 " + slip + "\"w_2\" comes after \"w_11\" => #a 1\nw_0\nw_1\nw_2\nw_3\nw_10\nw_11\n"}},
        {"three names", "#a 1 j1 j10 j2", {"1:13 " + slip + "\"j2\" comes after \"j10\" => #a 1 j1 j2 j10"}},
        // The slip is the run's second name: the third one makes it a run.
        {"the slip second", "#a 1 j10 j2 j3", {"1:10 " + slip + "\"j2\" comes after \"j10\" => #a 1 j2 j3 j10"}},
        {"two names only", "#a 1 j10 j2", {}},
        {"a run broken by another prefix", "#a 1 j10 j2 k3", {}},
        {"a run broken by a name below as text", "#a 1 j10 j2 j1", {}},
        // A run broken before its third name starts again at the breaking name.
        {"a run after a broken one", "#a 1 a10 a2 b10 b2 b3",
         {"1:17 " + slip + "\"b2\" comes after \"b10\" => #a 1 a10 a2 b2 b3 b10"}},
        {"a name without a number first", "#a 1 x a10 a2 a3 a4",
         {"1:12 " + slip + "\"a2\" comes after \"a10\" => #a 1 x a2 a3 a4 a10"}},
        {"numeric order", "#a 1 o_1 o_2 o_10 o_11", {}},
        {"reverse order", "#a 1 b_11 b_10 b_2 b_1", {}},
        {"ping-pong", "#a 1 p8 p9 p10 p11 p10 p9 p8", {}},
        {"zero-padded numbers", "#a 1 f_01 f_02 f_10 f_11", {}},
        {"another suffix", "#a 1 a1.png a10.png a2.jpg", {}},
        {"the same suffix", "#a 1 a1.png a10.png a2.png",
         {"1:21 " + slip + "\"a2.png\" comes after \"a10.png\" => #a 1 a1.png a2.png a10.png"}},
        {"names that are numbers", "#a 1 1 10 2", {"1:11 " + slip + "\"2\" comes after \"10\" => #a 1 1 2 10"}},
        {"names without numbers", "#a 1 x y z", {}},
        // One finding a run, each with the fix of its run alone.
        {"two runs", "#a 1 x1 x10 x2 y1 y10 y2",
         {"1:13 " + slip + "\"x2\" comes after \"x10\" => #a 1 x1 x2 x10 y1 y10 y2",
          "1:23 " + slip + "\"y2\" comes after \"y10\" => #a 1 x1 x10 x2 y1 y2 y10"}},
        {"the blanks between kept", "#a 1  a1 a10\t\ta2  a3 b",
         {"1:15 " + slip + "\"a2\" comes after \"a10\" => #a 1  a1 a2\t\ta3  a10 b"}},
        {"equal numbers keep their order", "#a 1 w01 w1 w10 w2",
         {"1:17 " + slip + "\"w2\" comes after \"w10\" => #a 1 w01 w1 w2 w10"}},
        {"a token read as nothing stays in place", "#a 1 w1 w10 \0 w2"s,
         {"1:15 " + slip + "\"w2\" comes after \"w10\" => #a 1 w1 w2 \0 w10"s}},
        {"a slip waiting past tokens read as nothing", "#a 1 j10 j2 \0x \0y j3"s,
         {"1:10 " + slip + "\"j2\" comes after \"j10\" => #a 1 j2 j3 \0x \0y j10"s}},
        // A name cut at a NUL byte would move with bytes it does not show: no fix.
        {"a run with a NUL byte", "#a 1 w1 w10\0x w2"s, {"1:15 " + slip + "\"w2\" comes after \"w10\""}},
        {"a run across headers", "#a 1 w1 w10 #b 1 w2", {}},
        {"frames before the first header", "w1 w10 w2 #a 1", {}},
        // The words that a finding of the header tells of are no frames of a run.
        {"the rest of a cut number", "#a 0,1 ,10 ,2", {}},
        {"the words of a header with an empty name", "# x1 x10 x2", {}},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(findingsOf(c.list, CheckId::textOrder), c.findings) << c.what;
}

} // namespace
