#include "failure_message.h"
#include "printable_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

struct TextCase {
    std::string text;
    std::string shown;
};

TEST(PrintableText, ShowsControlBytesOnly)
{
    const TextCase cases[] = {
        {"", ""},
        {"hero/walk_0.png", "hero/walk_0.png"},
        {"h\xc3\xa9ros \"x\" \\", "h\xc3\xa9ros \"x\" \\"},
        {"\xe9\x80\xff", "\xe9\x80\xff"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n\x1f\x20\x7e\x7f", "\\x09\\x0d\\x0a\\x1f ~\\x7f"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(printableText(c.text), c.shown) << c.text;
        EXPECT_EQ(quotedText(c.text), '"' + c.shown + '"') << c.text;
    }
}

TEST(CannotMessage, NamesTheProgramTheVerbThePathAndTheReason)
{
    EXPECT_EQ(cannotMessage("tool", "read", "sprites/a\x1b.txt", ENOENT),
              std::string("tool: cannot read \"sprites/a\\x1b.txt\": ") + std::strerror(ENOENT) + "\n");
    EXPECT_EQ(cannotMessage("tool", "write", "Def.html", ENOSPC),
              std::string("tool: cannot write \"Def.html\": ") + std::strerror(ENOSPC) + "\n");
    EXPECT_EQ(systemReason(0), std::strerror(EIO));
}

} // namespace
