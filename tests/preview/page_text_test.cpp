// The escaping of names wherever the page holds them, and their quoting in messages.
#include "frame_path.h"
#include "frame_url.h"
#include "page_escaping.h"
#include "quoted_token.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct TextCase {
    std::string_view input;
    std::string_view expected;
};

TEST(EscapeHtml, LeavesNoMarkupAndNoControlByte)
{
    const TextCase cases[] = {
        {"hero/walk_0.png", "hero/walk_0.png"},
        {"\"><script>alert(1)</script>", "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"a&b'c", "a&amp;b&#39;c"},
        {"&amp;", "&amp;amp;"},
        {std::string_view("a\0b\x01\x1f\x7f", 6), "a&#xFFFD;b&#x01;&#x1F;&#x7F;"},
        {"\xc3\xa9t\xe9", "\xc3\xa9t\xe9"},
        {"", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(escapeHtml(c.input), c.expected) << c.input;
}

TEST(EscapeScriptString, NeitherEndsTheStringNorTheScript)
{
    const TextCase cases[] = {
        {"hero/walk_0.png", "hero/walk_0.png"},
        {"\");alert(1);//", "\\x22);alert(1);//"},
        {"'", "\\x27"},
        {"a\\", "a\\x5C"},
        {"</script><script>alert(1)</script>", "\\x3C/script\\x3E\\x3Cscript\\x3Ealert(1)\\x3C/script\\x3E"},
        {"<!--", "\\x3C!--"},
        {"&", "\\x26"},
        {std::string_view("\0\n\r\x7f", 4), "\\x00\\x0A\\x0D\\x7F"},
        {"\xe2\x80\xa8\xc3\xa9", "\xe2\x80\xa8\xc3\xa9"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(escapeScriptString(c.input), c.expected) << c.input;
}

TEST(FrameUrl, NamesExactlyTheFile)
{
    const TextCase cases[] = {
        {"hero/walk_0.png", "hero/walk_0.png"},
        {"A-Z_a.z~0", "A-Z_a.z~0"},
        {"a b.png", "a%20b.png"},
        {"a#b.png", "a%23b.png"},
        {"100%.png", "100%25.png"},
        {"why?.png", "why%3F.png"},
        {"\"q'.png", "%22q%27.png"},
        {"c:d.png", "c%3Ad.png"},
        {"back\\slash.png", "back%5Cslash.png"},
        {"&<>+=;,.png", "%26%3C%3E%2B%3D%3B%2C.png"},
        {"\xc3\xa9t\xe9.png", "%C3%A9t%E9.png"},
        {std::string_view("\0\x01\x7f", 3), "%00%01%7F"},
        {"../up/x.png", "../up/x.png"},
        {"/abs/a b.png", "file:///abs/a%20b.png"},
        {"C:/frames/a#b.png", "file:///C:/frames/a%23b.png"},
        {"c:d/e.png", "c%3Ad/e.png"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(frameUrl(c.input), c.expected) << c.input;
}

TEST(QuotedToken, IsOneLineOfAscii)
{
    const TextCase cases[] = {
        {"walk", "\"walk\""},
        {"", "\"\""},
        {"a\"b\\c", "\"a\"b\\c\""},
        {std::string_view("\0\x1f\x7f\x80\xe9\xff", 6), "\"\\x00\\x1f\\x7f\\x80\\xe9\\xff\""},
        {"line\nbreak\r", "\"line\\x0abreak\\x0d\""},
        {" ~", "\" ~\""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(quotedToken(c.input), c.expected) << c.input;
}

struct PathCase {
    std::string_view name;
    std::string_view definitionFolder;
    std::string_view pageFolder;
    std::string_view expected;
};

TEST(FramePathFromPage, LeadsFromThePageToTheFrame)
{
    const PathCase cases[] = {
        {"hero/walk_0.png", "/w/game", "/w/game", "hero/walk_0.png"},
        {"./a/../b.png", "/w/game", "/w/game/", "./a/../b.png"},
        {"hero/walk_0.png", "/w/game", "/w/game/preview", "../hero/walk_0.png"},
        {"hero/walk_0.png", "/w/game", "/w", "game/hero/walk_0.png"},
        {"hero/walk_0.png", "/w/game", "/elsewhere/pages", "../../w/game/hero/walk_0.png"},
        {"hero/walk_0.png", "/w/game/./defs/..", "/w/game/preview", "../hero/walk_0.png"},
        {"../shared/x.png", "/w/game", "/w/shared", "x.png"},
        {"/frames/x.png", "/w/game", "/w/pages", "/frames/x.png"},
        {"a#b c.png", "/w/game", "/w", "game/a#b c.png"},
        {"hero/walk_0.png", "/", "/w", "../hero/walk_0.png"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(framePathFromPage(c.name, std::string(c.definitionFolder), std::string(c.pageFolder)), c.expected)
            << c.name << " from " << c.definitionFolder << " to " << c.pageFolder;
}

} // namespace
