/*
 * Checks the finding that a header may be missing where one animation holds two numbered runs in a
 * row, the second starting again at the first's number. The table pairs short lists with the
 * findings expected of them, most often none, since each silent case breaks one condition of the
 * rule. The expected texts come from mayLack, so the wording stands in one place.
 */
#include "check_findings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string mayLack(const char* place, const char* frame, const char* animation, const char* first)
{
    // `place` is line and column, both from 1: in "#a 1 a1 a2 b1 b2" the name "b1" starts at byte
    // 11, hence "1:12".
    return std::string(place) + " frame \"" + frame + "\" begins a run of its own in animation \"" + animation
           + "\", numbered again from \"" + first + "\": a header may be missing before it";
}

TEST(MissingHeaderCheck, FindsASecondNameNumberedAgain)
{
    // A run is compared with the one just before it: "c1" is reported against "b1", not "a1". Both
    // runs need at least two names, rising by one with the same padding.
    const CheckCase cases[] = {
        {"a header left out", "#fly 1\nfly_00.png\nfly_01.png\nfly_02.png\nhit_00.png\nhit_01.png\n",
         {mayLack("5:1", "hit_00.png", "fly", "fly_00.png")}},
        {"each one left out", "#a 1 a1 a2 b1 b2 c1 c2", {mayLack("1:12", "b1", "a", "a1"), mayLack("1:18", "c1", "a", "b1")}},
        {"in a folder", "#a 1 art/a_1.png art/a_2.png art/b_1.png art/b_2.png",
         {mayLack("1:30", "art/b_1.png", "a", "art/a_1.png")}},
        {"by one across a carry", "#a 1 a8 a9 a10 b8 b9", {mayLack("1:16", "b8", "a", "a8")}},
        {"by one across a padded carry", "#a 1 a_099 a_100 b_099 b_100", {mayLack("1:18", "b_099", "a", "a_099")}},
        {"the first not numbered by one", "#a 1 x1 x2 x10 y1 y2 y10", {}},
        {"the first a ping-pong", "#a 1 p0 p1 p0 q0 q1", {}},
        {"the second numbered with another padding", "#a 1 a_1 a_2 b_01 b_02", {}},
        {"numbered on from the first", "#a 1 a1 a2 b3 b4", {}},
        {"numbered again from another number", "#a 1 a1 a2 b0 b1", {}},
        {"one name of the second", "#a 1 a1 a2 b1", {}},
        {"the second not carried on by one", "#a 1 a1 a2 b1 b3", {}},
        {"one name of the first", "#a 1 a1 b1 b2", {}},
        {"a ping-pong", "#a 1 p_0 p_1 p_2 p_1 p_0", {}},
        {"holds", "#a 1 h_0 h_0 h_1 h_1 h_0", {}},
        {"a second name listed by another animation", "#a 1 a1 a2 b1 b2 #b 1 b1 b2", {}},
        {"the first name listed by another animation", "#walk 1 w1 w2 #attack 1 w1 w2 hit1 hit2", {}},
        {"the same names again in another animation", "#a 1 a1 a2 #b 1 a1 a2", {}},
        {"a header between", "#a 1 a1 a2 #b 1 b1 b2", {}},
        {"a name without a number between", "#a 1 a1 a2 x b1 b2", {}},
        {"frames before the first header", "a1 a2 b1 b2 #a 1", {}},
    };
    // Only findings of this check are asked for, and their order counts.
    for (const CheckCase& c : cases)
        EXPECT_EQ(findingsOf(c.list, CheckId::missingHeader), c.findings) << c.what;
}

} // namespace
