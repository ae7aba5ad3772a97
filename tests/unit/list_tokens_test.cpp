/*
 * Checks the token table that listTokens builds from a list's text, and the lookup from a byte
 * offset back to a token. The first test compares the table with one written out by hand, field by
 * field, with offsets counted in bytes from the start of the text. The second takes such a table
 * and asks tokenAt which entry covers an offset, expecting null where none does.
 */
#include "list_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A token as the table lists it: its kind, bytes, number's end, animation and index.
struct Expected {
    bool header;
    std::size_t begin;
    std::size_t end;
    // Equals `end` where no number follows: the bare "#b" at 9 to 11 has 11 here, while "#a 3"
    // ends its number at 4.
    std::size_t numberEnd;
    std::size_t animation;
    // Counts frames across animations from zero, so "z" under the third header has 2; it is not
    // compared for headers.
    std::int64_t index;
    std::string name;
};

struct TokensCase {
    const char* name;
    std::string text;
    std::vector<Expected> tokens;
};

TEST(ListTokens, GivesEachHeaderItsRecordAndEachFrameItsGlobalIndex)
{
    // In the last case the length 11 keeps the NUL inside the string. The header spans bytes 3 to
    // 7, past the three-byte mark and over "#a\0b", though its name stops at "a".
    const std::vector<TokensCase> cases = {
        {"headers with and without numbers",
         "#a 3\nx y\n#b\n#c 2 z",
         {{true, 0, 2, 4, 0, 0, "a"},
          {false, 5, 6, 6, 0, 0, "x"},
          {false, 7, 8, 8, 0, 1, "y"},
          {true, 9, 11, 11, 1, 0, "b"},
          {true, 12, 14, 16, 2, 0, "c"},
          {false, 17, 18, 18, 2, 2, "z"}}},
        {"frames before the first header have none",
         "s.png #a 1 x",
         {{true, 6, 8, 10, 0, 0, "a"}, {false, 11, 12, 12, 0, 0, "x"}}},
        {"a number glued to a frame name",
         "#a 2x.png",
         {{true, 0, 2, 4, 0, 0, "a"}, {false, 4, 9, 9, 0, 0, "x.png"}}},
        {"a byte order mark and a name cut at NUL",
         std::string("\xef\xbb\xbf#a\0b 1 c", 11),
         {{true, 3, 7, 9, 0, 0, "a"}, {false, 10, 11, 11, 0, 0, "c"}}},
    };
    for (const TokensCase& test : cases) {
        const ListedTokens listed = listTokens(test.text);
        // An assertion that ends the test, since the loop below indexes both tables by the same
        // `i`.
        ASSERT_EQ(listed.tokens.size(), test.tokens.size()) << test.name;
        for (std::size_t i = 0; i < test.tokens.size(); ++i) {
            const ListedToken& got = listed.tokens[i];
            const Expected& want = test.tokens[i];
            EXPECT_EQ(got.header, want.header) << test.name << " #" << i;
            EXPECT_EQ(got.begin, want.begin) << test.name << " #" << i;
            EXPECT_EQ(got.end, want.end) << test.name << " #" << i;
            EXPECT_EQ(got.numberEnd, want.numberEnd) << test.name << " #" << i;
            EXPECT_EQ(got.animation, want.animation) << test.name << " #" << i;
            if (!want.header) {
                EXPECT_EQ(got.index, want.index) << test.name << " #" << i;
            }
            EXPECT_EQ(std::string(got.name), want.name) << test.name << " #" << i;
        }
    }
}

TEST(TokenAt, FindsTheTokenThatHoldsAByteAndNoneBetween)
{
    const ListedTokens listed = listTokens("#a 1\nxy z");
    // In "#a 1\nxy z" byte 3 is the header's number, which belongs to no token, and 9 is just past
    // the last byte.
    const std::vector<std::pair<std::size_t, std::int64_t>> cases = {
        {0, 0}, {1, 0}, {2, -1}, {3, -1}, {5, 1}, {6, 1}, {7, -1}, {8, 2}, {9, -1}, {99, -1}};
    for (const auto& [offset, token] : cases) {
        const ListedToken* found = tokenAt(listed, offset);
        // The addresses are compared, so tokenAt must point into `listed.tokens` itself and not at
        // an equal copy.
        const ListedToken* want = token < 0 ? nullptr : &listed.tokens[static_cast<std::size_t>(token)];
        EXPECT_EQ(found, want) << offset;
    }
}

} // namespace
