#include "control_escaped_text.h"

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
        {"\xe9\x80\xff\xe2\x80\xae\xc2\x9b", "\xe9\x80\xff\xe2\x80\xae\xc2\x9b"},
        {"\xff\xfe#", "\xff\xfe#"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n\x1f\x20\x7e\x7f", "\\x09\\x0d\\x0a\\x1f ~\\x7f"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(controlEscapedText(c.text), c.shown) << c.text;
}

} // namespace
