/*
 * Checks the two repairs made to a frame list: a decimal comma in an animation's number becomes a
 * point, and a run of frames in text order is put in numeric order. findListFixes returns the
 * fixes as offsets into the list it was given, applyListFixes makes the new text from that same
 * list, and formatListFix turns a fix into a line for the user. Lists that need no certain fix
 * must come back byte for byte.
 */
#include "list_fixes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct FixCase {
    const char* what;
    std::string list;
    std::string fixed;                 // the list once fixed
    std::vector<std::string> messages; // each fix's place and message, "OFFSET: MESSAGE"
};

// Offsets count bytes from 0 and include a byte order mark: after its 3 bytes and the 4 of
// "#a\r\n", the number is at 7.
std::vector<std::string> messagesOf(const std::vector<ListFix>& fixes)
{
    std::vector<std::string> messages;
    for (const ListFix& fix : fixes)
        messages.push_back(std::to_string(fix.offset) + ": " + fix.message);
    return messages;
}

TEST(ListFixes, MakesTheCertainFixesAndKeepsEveryOtherByte)
{
    // A run needs three names that differ only in their number. In "#a 0,1 ,10 ,2" the uncorrected
    // number would leave ",1" as a first name and make such a run; once it reads 0.1, two names
    // remain and they stay as they are. When names move, the blanks between them stay: "a1
    // a10\t\ta2  a3" becomes "a1 a2\t\ta3  a10". The message quotes the first and last names of
    // the new order.
    const FixCase cases[] = {
        {"a decimal comma", "#walk 0,25\nw0\n", "#walk 0.25\nw0\n", {"6: \"0,25\" is now \"0.25\""}},
        {"a signed number", "#a +1,5 #b -0,5 x", "#a +1.5 #b -0.5 x", {"3: \"+1,5\" is now \"+1.5\"", "11: \"-0,5\" is now \"-0.5\""}},
        {"a line break of its own, a byte order mark", "\xef\xbb\xbf#a\r\n0,5\r\nx\r\n", "\xef\xbb\xbf#a\r\n0.5\r\nx\r\n",
         {"7: \"0,5\" is now \"0.5\""}},
        {"a comma not followed by digits alone", "#a 0,5x #b 1, #c 1,,5 #d 1e2,5 #e 0.5,5", "#a 0,5x #b 1, #c 1,,5 #d 1e2,5 #e 0.5,5", {}},
        {"a comma in a frame name", "#a 1 0,5 x,5", "#a 1 0,5 x,5", {}},
        {"a comma in a name read as the number", "#a ,5 x", "#a ,5 x", {}},
        {"a run in text order",
         "#w 1\nw_0\nw_1\nw_10\nw_11\nw_2\nw_3\n", "#w 1\nw_0\nw_1\nw_2\nw_3\nw_10\nw_11\n",
         {"5: frames \"w_0\" to \"w_11\" of animation \"w\" are now in numeric order"}},
        {"names moved, blanks between kept", "#w 1  a1 a10\t\ta2  a3 b", "#w 1  a1 a2\t\ta3  a10 b",
         {"6: frames \"a1\" to \"a10\" of animation \"w\" are now in numeric order"}},
        {"every run of an animation, and of the next", "#w 1 x1 x10 x2 y1 y10 y2 #v 1 z1 z10 z2",
         "#w 1 x1 x2 x10 y1 y2 y10 #v 1 z1 z2 z10",
         {"5: frames \"x1\" to \"x10\" of animation \"w\" are now in numeric order",
          "15: frames \"y1\" to \"y10\" of animation \"w\" are now in numeric order",
          "30: frames \"z1\" to \"z10\" of animation \"v\" are now in numeric order"}},
        {"two names only", "#w 1 w_10 w_2", "#w 1 w_10 w_2", {}},
        {"numeric, reverse, ping-pong and padded orders",
         "#a 1 a8 a9 a10 a11 #b 1 b11 b10 b9 #c 1 c8 c9 c10 c9 c8 #d 1 d08 d09 d10", "#a 1 a8 a9 a10 a11 #b 1 b11 b10 b9 #c 1 c8 c9 c10 c9 c8 #d 1 d08 d09 d10", {}},
        {"another prefix or suffix breaks the run", "#a 1 w1 w10 x2 w10.png w2.png", "#a 1 w1 w10 x2 w10.png w2.png", {}},
        {"a run across headers", "#a 1 w1 w10 #b 1 w2", "#a 1 w1 w10 #b 1 w2", {}},
        {"a run with a NUL byte is left alone", "#a 1 w1 w10\0x w2"s, "#a 1 w1 w10\0x w2"s, {}},
        {"a token read as nothing stays in place", "#a 1 w1 w10 \0 w2"s, "#a 1 w1 w2 \0 w10"s,
         {"5: frames \"w1\" to \"w10\" of animation \"a\" are now in numeric order"}},
        {"equal numbers keep their order", "#a 1 w01 w1 w10 w2", "#a 1 w01 w1 w2 w10",
         {"5: frames \"w01\" to \"w10\" of animation \"a\" are now in numeric order"}},
        {"frames before the first header", "w1 w10 w2 #a 0,5", "w1 w10 w2 #a 0.5", {"13: \"0,5\" is now \"0.5\""}},
        {"the rest of a fixed number is no frame of a run", "#a 0,1 ,10 ,2", "#a 0.1 ,10 ,2", {"3: \"0,1\" is now \"0.1\""}},
        {"both kinds", "#a 0,1\nf1 f10 f2\n", "#a 0.1\nf1 f2 f10\n",
         {"3: \"0,1\" is now \"0.1\"", "7: frames \"f1\" to \"f10\" of animation \"a\" are now in numeric order"}},
        {"an empty list", "", "", {}},
    };
    for (const FixCase& c : cases) {
        std::vector<ListFix> fixes = findListFixes(c.list);
        EXPECT_EQ(applyListFixes(c.list, fixes), c.fixed) << c.what;
        EXPECT_EQ(messagesOf(fixes), c.messages) << c.what;
        // A comma turns into one point and names only trade places, so a fix never changes the
        // length of the list, and the offsets of the fixes after it stay right.
        for (const ListFix& fix : fixes)
            EXPECT_EQ(fix.replacement.size(), fix.size) << c.what;
    }
}

TEST(ListFixes, PrintsEachFixAtItsLineAndColumn)
{
    const std::string list = "\xef\xbb\xbf#a 1\n#b\n  0,5 x\n";
    std::vector<ListFix> fixes = findListFixes(list);
    // Stops the test here if there is no fix, because fixes[0] is read below.
    ASSERT_EQ(fixes.size(), 1u);
    PlaceCounter places;
    std::string line;
    formatListFix(line, "DefI.txt", list, places, fixes[0]);
    EXPECT_EQ(line, "DefI.txt:3:3: fixed: \"0,5\" is now \"0.5\"\n");
}

} // namespace
