/*
 * Checks how a file name is cut into prefix, digits and suffix around its last number, leaving a
 * scale mark such as "@2x" in the suffix. A name without a number is all suffix.
 */
#include "numbered_name.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct CutCase {
    std::string_view name, prefix, digits, suffix;
};

TEST(CutNumberedName, CutsAroundTheLastNumberKeepingAScaleMarkInTheSuffix)
{
    const CutCase cases[] = {
        {"walk_12.png", "walk_", "12", ".png"},
        {"a1_b2.png", "a1_b", "2", ".png"},
        {"idle.png", "", "", "idle.png"},
        {"fall1@2x.png", "fall", "1", "@2x.png"},
        {"fall_0010@3x.webp", "fall_", "0010", "@3x.webp"},
        {"fall2@1.5x.png", "fall", "2", "@1.5x.png"},
        {"fall2@2x", "fall", "2", "@2x"},
        {"hero/fall@2x.png", "", "", "hero/fall@2x.png"},
        {"v2/fall@2x.png", "v", "2", "/fall@2x.png"},
        // Only a mark before the extension or at the end is a scale.
        {"fall@2x_1.png", "fall@2x_", "1", ".png"},
        {"fall1@2xl.png", "fall1@", "2", "xl.png"},
        {"fall1@2y.png", "fall1@", "2", "y.png"},
        {"fall1_2x.png", "fall1_", "2", "x.png"},
        {"fall1@.5x.png", "fall1@.", "5", "x.png"},
        {"fall1@1.2.5x.png", "fall1@1.2.", "5", "x.png"},
        {"1.5x.png", "1.", "5", "x.png"},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        NumberedName cut = cutNumberedName(c.name);
        EXPECT_EQ(cut.prefix, c.prefix);
        EXPECT_EQ(cut.digits, c.digits);
        EXPECT_EQ(cut.suffix, c.suffix);
        // `rest` is digits and suffix together: "12.png" for "walk_12.png".
        EXPECT_EQ(cut.rest, c.name.substr(c.prefix.size()));
    }
}

} // namespace
