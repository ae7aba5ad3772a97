#include "preview_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace {

std::size_t countIgnoringCase(std::string text, std::string_view what)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// Whatever the names hold, the page keeps its one script element and makes
// no element of them, even where no browser checks it.
TEST(PreviewPage, NamesOpenNoElement)
{
    const std::string_view names[] = {
        "</script><script>alert(1)</script>", "</SCRIPT >", "<!--<script>", "\"><img src=x onerror=alert(1)>",
        "<svg/onload=alert(1)>", "\\\");alert(1);//", "<style>", "]]>", "\xe2\x80\xa8",
    };
    PageContent content;
    content.title = "<title>";
    for (std::string_view name : names) {
        content.frames.push_back({std::string(name), std::string(name), true});
        auto index = static_cast<std::int64_t>(content.frames.size()) - 1;
        content.animations.push_back({std::string(name), index, index, std::string(name), 0});
    }
    std::string page = previewPage(content);
    EXPECT_EQ(countIgnoringCase(page, "<script"), 1u);
    EXPECT_EQ(countIgnoringCase(page, "</script"), 1u);
    EXPECT_EQ(countIgnoringCase(page, "<img"), content.frames.size() * 2);
    EXPECT_EQ(countIgnoringCase(page, "<svg"), 0u);
    EXPECT_EQ(countIgnoringCase(page, "<!--"), 0u);
    EXPECT_EQ(countIgnoringCase(page, "<style"), 1u);
    EXPECT_EQ(countIgnoringCase(page, "<title"), 1u);
}

} // namespace
