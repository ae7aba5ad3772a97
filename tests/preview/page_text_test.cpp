// The escaping of names wherever the page holds them, and their quoting in messages.
#include "frame_path.h"
#include "frame_url.h"
#include "page_escaping.h"
#include "printable_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// Views carry their own length, so an input may hold a null byte when its size is given, as in the
// rows that build a string_view with a count.
struct TextCase {
    std::string_view input;
    std::string_view expected;
};

TEST(EscapeHtml, LeavesNoMarkupAndNoControlByte)
{
    // An ampersand is escaped even where it already starts an entity, so "&amp;" shows on the page
    // as those five characters. A null byte becomes U+FFFD because HTML has no character reference
    // for null. Bytes from 0x80 up pass unchanged, valid UTF-8 or not.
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
    // An HTML parser ends a script at "</script" even inside a JavaScript string, so "<" must go
    // as well as the quotes and the backslash. Each escaped byte becomes \x and two capital hex
    // digits, as in "<" to \x3C. The bytes e2 80 a8, U+2028, stay as they are.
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
    // "C:/x" is an absolute path only where the system has drive letters.
    const bool drives = std::filesystem::path("C:/").is_absolute();
    // Escaping works byte by byte, so a lone e9 becomes %E9, and "/" stays a separator. A relative
    // path whose first part holds a colon gets "./" in front, or a browser would take "c:" for a
    // scheme; "d/c:x.png" needs none, since a slash comes before its colon. Absolute paths become
    // file URLs.
    const TextCase cases[] = {
        {"hero/walk_0.png", "hero/walk_0.png"},
        {"A-Z_a.z~0", "A-Z_a.z~0"},
        {"a b.png", "a%20b.png"},
        {"a#b.png", "a%23b.png"},
        {"100%.png", "100%25.png"},
        {"why?.png", "why%3F.png"},
        {"\"q'.png", "%22q%27.png"},
        {"c:d.png", "./c:d.png"},
        {"back\\slash.png", "back%5Cslash.png"},
        {"&<>+=;,.png", "%26%3C%3E%2B%3D%3B%2C.png"},
        {"\xc3\xa9t\xe9.png", "%C3%A9t%E9.png"},
        {std::string_view("\0\x01\x7f", 3), "%00%01%7F"},
        {"../up/x.png", "../up/x.png"},
        {"/abs/a b.png", "file:///abs/a%20b.png"},
        {"C:/frames/a#b.png", drives ? "file:///C:/frames/a%23b.png" : "./C:/frames/a%23b.png"},
        {"c:/x.png", drives ? "file:///c:/x.png" : "./c:/x.png"},
        {"c:d/e.png", "./c:d/e.png"},
        {"http:x.png", "./http:x.png"},
        {"javascript:alert(1)", "./javascript:alert%281%29"},
        {":x.png", "./:x.png"},
        {"d/c:x.png", "d/c:x.png"},
        {"./c:x.png", "./c:x.png"},
        {"../c:/x.png", "../c:/x.png"},
        {"", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(frameUrl(c.input), c.expected) << c.input;
}

TEST(QuotedToken, IsOneLineOfAscii)
{
    // Space and "~" are the ends of the range kept as is; bytes outside it become \x and two small
    // hex digits, which keeps a message on one line. Quotes and backslashes inside the text are
    // not escaped.
    const TextCase cases[] = {
        {"walk", "\"walk\""},
        {"", "\"\""},
        {"a\"b\\c", "\"a\"b\\c\""},
        {std::string_view("\0\x1f\x7f\x80\xe9\xff", 6), "\"\\x00\\x1f\\x7f\\x80\\xe9\\xff\""},
        {"line\nbreak\r", "\"line\\x0abreak\\x0d\""},
        {" ~", "\" ~\""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(quotedText(c.input), c.expected) << c.input;
}

TEST(FrameUrl, NeverStartsWithAScheme)
{
    // A scheme: a letter, then letters, digits, '+', '-' or '.', then ':'.
    auto startsWithScheme = [](const std::string& url) {
        // The search stops at the first character a scheme can't hold. For "data:text/html,x" that
        // is index 4, a colon after a letter, so it has a scheme; for "./x:" it is the slash at
        // index 1, so it has none.
        std::size_t end = url.find_first_not_of(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-.");
        return end != std::string::npos && end > 0 && url[end] == ':' && std::isalpha(static_cast<unsigned char>(url[0]));
    };
    const std::string_view relativePaths[] = {"x:", "a.b+c-d:e/f", "data:text/html,x", "file:x", "z:/", "a1:b:c/d"};
    for (std::string_view path : relativePaths) {
        // Where drive letters exist, "z:/" is absolute and rightly becomes a file URL, so the rule
        // for relative paths doesn't apply.
        if (std::filesystem::path(std::string(path)).is_absolute())
            continue;
        std::string url = frameUrl(path);
        EXPECT_FALSE(startsWithScheme(url)) << path << " gives " << url;
    }
}

// The name is relative to definitionFolder unless absolute, and the expected path leads to the
// same file from pageFolder.
struct PathCase {
    std::string_view name;
    std::string_view definitionFolder;
    std::string_view pageFolder;
    std::string_view expected;
};

TEST(FramePathFromPage, LeadsFromThePageToTheFrame)
{
    // From /w/game/preview one step up reaches /w/game, hence "../hero/walk_0.png". Folders are
    // compared after their dots are resolved, so "/w/game/./defs/.." counts as /w/game. Where both
    // folders are the same, the name comes back unchanged, dots included, and an absolute name
    // stays absolute.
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

namespace {

struct BrowsedCase {
    std::string_view pageFolder;
    std::string_view pathFromPage;
    std::string_view expected;
};

TEST(FramePathAsBrowsed, ResolvesDotsFromThePagesOwnPath)
{
    // Dots are resolved on the text alone, as a browser does with a URL. Steps above the root stay
    // at the root, so "../../../x.png" from /w gives /x.png, and an absolute path ignores the
    // page's folder.
    const BrowsedCase cases[] = {
        {"/w/game", "hero/walk_0.png", "/w/game/hero/walk_0.png"},
        // Through a link /w/link: its ".." is /w for the browser, whatever the link leads to.
        {"/w/link", "../x.png", "/w/x.png"},
        {"/w/link/sub", "../../x.png", "/w/x.png"},
        {"/w/game", "./a/../b.png", "/w/game/b.png"},
        {"/w/game/", "c:/x.png", "/w/game/c:/x.png"},
        {"/w/./game/../pages", "../game/x.png", "/w/game/x.png"},
        {"/w", "../../../x.png", "/x.png"},
        {"/w/pages", "/frames/./x.png", "/frames/x.png"},
    };
    for (const BrowsedCase& c : cases) {
        if (!std::filesystem::path(std::string(c.pageFolder)).is_absolute())
            continue; // on Windows these folders lack a drive
        // The generic form has forward slashes on any system, which lets one expected text serve.
        EXPECT_EQ(framePathAsBrowsed(std::string(c.pageFolder), c.pathFromPage).generic_string(), c.expected)
            << c.pathFromPage << " from " << c.pageFolder;
    }
}

} // namespace
