#include "control_escaped_text.h"
#include "message_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    std::string text;
    std::string shown;
};

TEST(ControlEscapedText, ShowsControlBytesOnly)
{
    const TextCase cases[] = {
        {"", ""},
        {"hero/walk_0.png", "hero/walk_0.png"},
        {"h\xc3\xa9ros \"x\" \\", "h\xc3\xa9ros \"x\" \\"},
        {"\xff\xfe#", "\xff\xfe#"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n\x1f\x20\x7e\x7f", "\\x09\\x0d\\x0a\\x1f ~\\x7f"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(controlEscapedText(c.text), c.shown) << c.text;
}

// Bytes above 0x7F: letters of Windows-1252 where the reader takes them so;
// elsewhere, a terminal's UTF-8, whose controls and reorderings, and lone
// C1 bytes, are escaped, and whose other characters stay.
TEST(ControlEscapedText, ShowsHighBytesAsTheReaderTakesThem)
{
    const std::string text = "h\xe9ros\x80\xff|\xe2\x80\xae|\xc2\x9b[2J|\x9b|\xe2\x80\xa8|\xc3\xa9\xe2\x82\xac";
    const std::string shown = highBytesAreLetters()
        ? text
        : "h\xe9ros\\x80\xff|\\xe2\\x80\\xae|\\xc2\\x9b[2J|\\x9b|\\xe2\\x80\\xa8|\xc3\xa9\xe2\x82\xac";
    EXPECT_EQ(controlEscapedText(text), shown);
}

} // namespace
