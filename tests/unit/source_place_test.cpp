#include "source_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

std::string describe(TextPlace place) { return std::to_string(place.line) + ":" + std::to_string(place.column); }

// The place of `offset`, counted over the whole text at once.
std::string placeInWhole(std::string_view text, std::size_t offset)
{
    PlaceCounter counter;
    return describe(advancePlace(counter, text, 0, offset));
}

// The place of `offset`, counted as a reader of blocks counts: to the end of
// each piece of `size` bytes (the first one holding a byte order mark
// whole), then to `offset` in the piece that holds it.
std::string placeInPieces(std::string_view text, std::size_t offset, std::size_t size)
{
    PlaceCounter counter;
    std::size_t begin = 0;
    for (;;) {
        std::size_t end = std::min(text.size(), begin + std::max<std::size_t>(size, begin == 0 ? 3 : 0));
        std::string piece(text.substr(begin, end - begin));
        if (offset <= end)
            return describe(advancePlace(counter, piece, begin, offset));
        advancePlace(counter, piece, begin, end);
        begin = end;
    }
}

struct PlaceCase {
    std::string_view text;
    std::size_t offset;
    std::string_view expected; // LINE:COLUMN
};

TEST(PlaceCounter, CountsLinesAndColumnsInBytes)
{
    const PlaceCase cases[] = {
        {"", 0, "1:1"},
        {"abc", 2, "1:3"},
        {"a\nbc", 3, "2:2"},
        {"a\n", 2, "2:1"},
        {"a\r\nb", 2, "1:3"},
        {"a\r\nb", 3, "2:1"},
        {"\n\n\n", 3, "4:1"},
        {"\xc3\xa9t\xc3\xa9 x", 6, "1:7"},
        // A byte order mark that opens the text is no column of line 1...
        {"\xEF\xBB\xBF" "ab", 3, "1:1"},
        {"\xEF\xBB\xBF" "ab", 4, "1:2"},
        {"\xEF\xBB\xBF" "ab", 5, "1:3"},
        // ...except for a place within it (a finding about the whole list, at 0).
        {"\xEF\xBB\xBF" "ab", 0, "1:1"},
        {"\xEF\xBB\xBF" "ab", 2, "1:3"},
        // It changes nothing on the next lines.
        {"\xEF\xBB\xBF\nab", 5, "2:2"},
        {"\xEF\xBB\xBF" "a\n\nbc", 7, "3:2"},
        // Elsewhere, or a second one, its bytes are columns as any others.
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", 6, "1:4"},
        {"x\xEF\xBB\xBFy", 4, "1:5"},
        {"a\n\xEF\xBB\xBFy", 5, "2:4"},
        {"\xEF\xBB" "x", 2, "1:3"},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.offset));
        EXPECT_EQ(placeInWhole(c.text, c.offset), c.expected);
        for (std::size_t size : {1, 2, 5})
            EXPECT_EQ(placeInPieces(c.text, c.offset, size), c.expected) << "pieces of " << size;
    }
}

TEST(PlaceCounter, CountsOnFromWhereItStands)
{
    const std::string_view text = "\xEF\xBB\xBF#a 1\r\nx y\n\n  z\n";
    PlaceCounter counter;
    for (std::size_t offset = 0; offset <= text.size(); ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(describe(advancePlace(counter, text, 0, offset)), placeInWhole(text, offset));
    }
}

} // namespace
