#include "definition_reader.h"
#include "definition_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The definition in one line, as definitionText gives it; or the error as
// LINE:COLUMN: message.
std::string describe(std::string_view bytes)
{
    Definition definition;
    DefinitionError error;
    if (!readDefinition(bytes, definition, error))
        return std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
    return definitionText(definition);
}

struct ReadCase {
    std::string_view input;
    std::string_view expected;
};

TEST(ReadDefinition, ReadsWhatTheCompilerWrites)
{
    const ReadCase cases[] = {
        {"SPRITES 3\n\nw0.png\nw1.png\n\ni0.png\n\nANIM walk 0 1 0.100000\nANIM idle 2 2 1.000000\n",
         "3:w0.png 4:w1.png 6:i0.png | walk[0,1]=0.100000@8 idle[2,2]=1.000000@9"},
        {"SPRITES 3\r\n\r\nw0.png\r\nw1.png\r\n\r\ni0.png\r\n\r\nANIM walk 0 1 0.100000\r\nANIM idle 2 2 1.000000\r\n",
         "3:w0.png 4:w1.png 6:i0.png | walk[0,1]=0.100000@8 idle[2,2]=1.000000@9"},
        {"SPRITES 0\n\n", "|"},
        {"SPRITES 0", "|"},
        // An empty animation, an empty name, a name "ANIM" and a final line without a break.
        {"SPRITES 1\n\nANIM\n\n\nANIM  0 0 2.000000\nANIM idle 1 0 -1.500000",
         "3:ANIM | [0,0]=2.000000@6 idle[1,0]=-1.500000@7"},
        {"SPRITES 0\n\n\nANIM a 0 -1 0.000000\n", "| a[0,-1]=0.000000@4"},
        // What a float prints beyond its range, and names of any bytes but blanks.
        {"SPRITES 1\n\n\xc3\xa9#%?\"'.png\n\nANIM <b> 0 0 inf\nANIM n 0 0 -nan\n",
         "3:\xc3\xa9#%?\"'.png | <b>[0,0]=inf@5 n[0,0]=-nan@6"},
        {"\xEF\xBB\xBFSPRITES 1\n\na\n\nANIM a 0 0 1e-3\n", "3:a | a[0,0]=1e-3@5"},
        // Ranges may overlap and leave frames out: the engine reads them as given.
        {"SPRITES 3\n\na\nb\nc\n\nANIM x 1 2 1\nANIM y 0 1 .5\n", "3:a 4:b 5:c | x[1,2]=1@7 y[0,1]=.5@8"},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(describe(c.input), c.expected) << c.input;
}

TEST(ReadDefinition, ReportsWhereTheFormatIsBroken)
{
    const ReadCase cases[] = {
        {"", "1:1: expected \"SPRITES\" and the number of frames"},
        {"\nSPRITES 0\n", "1:1: expected \"SPRITES\" and the number of frames"},
        {"sprites 0\n", "1:1: expected \"SPRITES\" and the number of frames"},
        {"SPRITES\n", "1:1: expected \"SPRITES\" and the number of frames"},
        {"SPRITES x\n", "1:9: \"x\" is no frame count"},
        {"SPRITES -1\n", "1:9: \"-1\" is no frame count"},
        {"SPRITES 2 \n", "1:9: \"2 \" is no frame count"},
        {"SPRITES 99999999999999999999\n", "1:9: \"99999999999999999999\" is no frame count"},
        {"SPRITES 3\n\na\nb\n\nANIM w 0 1 1\n", "1:9: the count \"3\" does not match the 2 frame names"},
        {"SPRITES 1\n\na\nb\n\nANIM w 0 1 1\n", "1:9: the count \"1\" does not match the 2 frame names"},
        {"SPRITES 2\n\na\nb c.png\n", "4:2: frame name \"b c.png\" holds a blank"},
        {"SPRITES 1\n\n a\n", "3:1: frame name \" a\" holds a blank"},
        {"SPRITES 1\n\na\tb\n", "3:2: frame name \"a\\x09b\" holds a blank"},
        {"SPRITES 1\n\na\rb\n", "3:2: frame name \"a\\x0db\" holds a blank"},
        {"SPRITES 2\n\na\n\nANIM w 0 0 1\nb\n", "6:1: frame name \"b\" after the ANIM lines"},
        {"SPRITES 1\n\na\n\nANIM w 0 0\n", "5:11: ANIM line ends early: expected \"ANIM name first last number\""},
        {"SPRITES 1\n\na\n\nANIM \n", "5:6: ANIM line ends early: expected \"ANIM name first last number\""},
        {"SPRITES 1\n\na\n\nANIM w 0 0 1 x\n", "5:13: ANIM line holds more than \"ANIM name first last number\": \"1 x\""},
        {"SPRITES 1\n\na\n\nANIM w 0 0 1 \n", "5:13: ANIM line holds more than \"ANIM name first last number\": \"1 \""},
        {"SPRITES 1\n\na\n\nANIM w\t0 0 0 1\n", "5:7: ANIM line holds more than \"ANIM name first last number\": \"w\\x090 0 0 1\""},
        {"SPRITES 1\n\na\n\nANIM w x 0 1\n", "5:8: \"x\" is no frame index"},
        {"SPRITES 1\n\na\n\nANIM w -1 0 1\n", "5:8: \"-1\" is no frame index"},
        {"SPRITES 1\n\na\n\nANIM w +0 0 1\n", "5:8: \"+0\" is no frame index"},
        {"SPRITES 1\n\na\n\nANIM w 0 0.5 1\n", "5:10: \"0.5\" is no frame index"},
        {"SPRITES 1\n\na\n\nANIM w 0 0 0,5\n", "5:12: \"0,5\" is no number"},
        {"SPRITES 1\n\na\n\nANIM w 0 0 .\n", "5:12: \".\" is no number"},
        {"SPRITES 1\n\na\n\nANIM w 0 0 1e\n", "5:12: \"1e\" is no number"},
        {"SPRITES 1\n\na\n\nANIM w 0 0 \n", "5:12: \"\" is no number"},
        {"SPRITES 1\n\na\n\nANIM w 0 1 1\n", "5:8: range 0 to 1 of \"w\" is outside the 1 frames"},
        {"SPRITES 1\n\na\n\nANIM w 2 1 1\n", "5:8: range 2 to 1 of \"w\" is outside the 1 frames"},
        {"SPRITES 2\n\na\nb\n\nANIM w 2 0 1\n", "6:8: range 2 to 0 of \"w\" ends before it begins"},
        {"SPRITES 1\n\na\n\nANIM \xe9 0 0 1\nANIM long 0 5 1\n", "6:11: range 0 to 5 of \"long\" is outside the 1 frames"},
        {"SPRITES 1\n\na\n\nANIM w 0 9223372036854775808 1\n", "5:10: \"9223372036854775808\" is no frame index"},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(describe(c.input), c.expected) << c.input;
}


// A file that a definition may replace opens as one; a script, a text or a
// cut keyword does not.
TEST(OpensAsDefinition, OnlyAnEmptyFileOrOneThatOpensWithItsCount)
{
    const struct {
        std::string_view head;
        bool opens;
    } cases[] = {
        {"", true},
        {"SPRITES 1\n\nold.png\n\nANIM old 0 0 1.000000\n", true},
        {"SPRITES 12\r\n\r\n", true},
        {"\xEF\xBB\xBFSPRITES 0\n", true},
        {"\n\r\nSPRITES 3\n", true},
        {"SPRITES 4", true}, // a head cut after its count
        {"SPRITES\n", false},
        {"SPRITES \n", false},
        {"SPRITES -1\n", false},
        {"SPRITES 1 2\n", false},
        {"sprites 1\n", false},
        {"SPRI", false},
        {"\n\n", false},
        {"# ~/.bashrc\nalias ll='ls -l'\n", false},
        {"SPRITES 1x\nSPRITES 1\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opensAsDefinition(c.head), c.opens) << '"' << c.head << '"';
}

} // namespace
