/*
 * Tests the conversion between byte offsets in a text and positions of a line and a character,
 * counted in UTF-8 bytes or UTF-16 units. The lines are indexed first, and the conversions in both
 * directions take that index along with the text. Counting onward with a cursor is compared with
 * counting anew for each offset, so the cursor's test relies on the one for whole counting.
 */
#include "text_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Lines and characters both count from 0, so the start of a text reads 0:0.
std::string describe(TextPosition position)
{
    return std::to_string(position.line) + ":" + std::to_string(position.character);
}

// "é" (2 bytes, 1 UTF-16 unit), "€" (3 bytes, 1 unit), "𝄞" (4 bytes, 2 units).
constexpr std::string_view accent = "\xc3\xa9";
constexpr std::string_view euro = "\xe2\x82\xac";
constexpr std::string_view clef = "\xf0\x9d\x84\x9e";

struct PositionCase {
    const char* name;
    std::string text;
    std::size_t offset;
    const char* utf8;  // the position of the offset, in UTF-8 bytes
    const char* utf16; // and in UTF-16 units
};

TEST(PositionAt, CountsLinesAndCharactersInEitherEncoding)
{
    const std::string accents = "#h" + std::string(accent) + std::string(euro) + " 1\n" + std::string(clef) + "x.png";
    const std::vector<PositionCase> cases = {
        {"ASCII", "#a 1\nb.png", 7, "1:2", "1:2"},
        {"start", "#a 1\nb.png", 0, "0:0", "0:0"},
        {"after accents", accents, 8, "0:8", "0:5"},
        {"after an astral character", accents, 10 + 4, "1:4", "1:2"},
        {"the line's end, before its LF", accents, 9, "0:9", "0:6"},
        {"inside an accent: the place before it", accents, 3, "0:2", "0:2"},
        {"inside an astral character", accents, 10 + 2, "1:0", "1:0"},
        {"CR LF: after it", "a b\r\nc", 5, "1:0", "1:0"},
        {"CR LF: between CR and LF is the line's end", "a b\r\nc", 4, "0:3", "0:3"},
        {"a lone CR breaks a line", "ab\rc", 3, "1:0", "1:0"},
        {"an offset past the end is the end", "ab\ncd", 99, "1:2", "1:2"},
        {"the end after a last line break", "ab\n", 3, "1:0", "1:0"},
        {"a byte of no UTF-8 is one character", "a\xff\xc3z", 3, "0:3", "0:3"},
        {"a cut sequence at the end is bytes of their own", "a\xe2\x82", 3, "0:3", "0:3"},
    };
    for (const PositionCase& test : cases) {
        // One index serves both encodings, because line starts are byte offsets.
        const LineIndex lines = indexLines(test.text);
        EXPECT_EQ(describe(positionAt(test.text, lines, test.offset, PositionEncoding::utf8)), test.utf8) << test.name;
        EXPECT_EQ(describe(positionAt(test.text, lines, test.offset, PositionEncoding::utf16)), test.utf16)
            << test.name;
    }
}

struct OffsetCase {
    const char* name;
    std::string text;
    TextPosition position;
    PositionEncoding encoding;
    std::size_t offset;
};

TEST(OffsetAt, FindsTheByteOfAPosition)
{
    // The accent is at byte 2, the clef at 4, z at 8, the CR at 11 and b at 13, in 14 bytes.
    // UTF-16 character 4 falls between the clef's two units and goes back to its first byte, 4;
    // character 5 is past both, at 8.
    const std::string accents = "#h" + std::string(accent) + std::string(clef) + "z 1\r\nb";
    const std::vector<OffsetCase> cases = {
        {"ASCII", "#a 1\nb.png", {1, 2}, PositionEncoding::utf16, 7},
        {"UTF-16 after an accent", accents, {0, 3}, PositionEncoding::utf16, 4},
        {"UTF-16 after an astral character", accents, {0, 5}, PositionEncoding::utf16, 8},
        {"UTF-16 inside an astral character: before it", accents, {0, 4}, PositionEncoding::utf16, 4},
        {"UTF-8 after an astral character", accents, {0, 8}, PositionEncoding::utf8, 8},
        {"UTF-8 inside an accent: before it", accents, {0, 3}, PositionEncoding::utf8, 2},
        {"past the line's end: before its CR LF", accents, {0, 99}, PositionEncoding::utf16, 11},
        {"a negative character: the line's start", accents, {1, -3}, PositionEncoding::utf16, 13},
        {"a line past the last: the end", accents, {5, 0}, PositionEncoding::utf16, 14},
        {"a negative line: the start", accents, {-1, 4}, PositionEncoding::utf16, 0},
        {"the last line's end", accents, {1, 1}, PositionEncoding::utf8, 14},
        {"a lone CR", "ab\rcd", {1, 1}, PositionEncoding::utf8, 4},
    };
    for (const OffsetCase& test : cases)
        EXPECT_EQ(offsetAt(test.text, indexLines(test.text), test.position, test.encoding), test.offset) << test.name;
}

TEST(AdvancePosition, CountsForwardAsPositionAtCountsWhole)
{
    const std::string text = "#h" + std::string(accent) + " 1\r\n" + std::string(clef) + "a b" + std::string(euro) + "\rz";
    const LineIndex lines = indexLines(text);
    for (PositionEncoding encoding : {PositionEncoding::utf8, PositionEncoding::utf16}) {
        // Each encoding starts a fresh cursor, since characters counted in one encoding do not fit
        // the other.
        PositionCursor cursor;
        // Forward, then back to an earlier offset, then forward again.
        std::vector<std::size_t> offsets;
        for (std::size_t offset = 0; offset <= text.size() + 1; ++offset)
            offsets.push_back(offset);
        offsets.push_back(9);
        offsets.push_back(3);
        offsets.push_back(12);
        for (std::size_t offset : offsets)
            EXPECT_EQ(describe(advancePosition(cursor, text, lines, offset, encoding)),
                      describe(positionAt(text, lines, offset, encoding)))
                << offset;
    }
}

TEST(IndexLines, BreaksAtLfCrLfAndLoneCr)
{
    // The CR LF at 3 and 4 is one break, so the next line starts at 5; the CR that ends the text
    // opens an empty line at 9, the text's length.
    EXPECT_EQ(indexLines("a\nb\r\nc\rd\r").lineStarts, (std::vector<std::size_t>{0, 2, 5, 7, 9}));
    EXPECT_EQ(indexLines("").lineStarts, (std::vector<std::size_t>{0}));
}

} // namespace
