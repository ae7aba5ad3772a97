#include "preview_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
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

// The page of `content`, as written to a file.
std::string pageText(const PageContent& content)
{
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    if (!file)
        return {};
    writePreviewPage(file, content);
    EXPECT_EQ(std::ferror(file), 0);
    std::string text;
    std::rewind(file);
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}

// `frames` frames named f0.png, f1.png, ..., found, and `animations` animations all over them.
PageContent overlapping(int frames, int animations)
{
    PageContent content;
    content.title = "Def.txt";
    for (int k = 0; k < frames; ++k) {
        std::string name = std::to_string(k);
        name.insert(0, 1, 'f').append(".png");
        content.frames.push_back({name, name, true});
    }
    for (int i = 0; i < animations; ++i)
        content.animations.push_back({std::to_string(i).insert(0, 1, 'a'), 0, frames - 1, "0.100000", 0});
    return content;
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
        content.frames.push_back({std::string(name), "other/" + std::string(name), false});
        auto index = static_cast<std::int64_t>(content.frames.size()) - 2;
        content.animations.push_back({std::string(name), index, index + 1, std::string(name), 0});
    }
    std::string page = pageText(content);
    EXPECT_EQ(countIgnoringCase(page, "<script"), 1u);
    EXPECT_EQ(countIgnoringCase(page, "</script"), 1u);
    EXPECT_EQ(countIgnoringCase(page, "<img"), 0u);
    EXPECT_EQ(countIgnoringCase(page, "<svg"), 0u);
    EXPECT_EQ(countIgnoringCase(page, "<!--"), 0u);
    EXPECT_EQ(countIgnoringCase(page, "<style"), 1u);
    EXPECT_EQ(countIgnoringCase(page, "<title"), 1u);
}

// Each frame is written once and each animation as its range: 1,999 more
// animations over the same 1,000 frames add a line each, not their frames.
TEST(PreviewPage, SizeGrowsWithTheAnimationsNotWithTheirRanges)
{
    std::size_t one = pageText(overlapping(1000, 1)).size();
    std::size_t many = pageText(overlapping(1000, 2000)).size();
    EXPECT_LE(many - one, 1999u * std::string_view("[\"a1999\",0,999,\"0.100000\"],\n").size());
    std::size_t single = pageText(overlapping(1, 1)).size();
    EXPECT_LE(one - single, 999u * std::string_view("\"f999.png\",\n").size());
}

TEST(PreviewPage, MarkedAsOursAtItsStart)
{
    std::string page = pageText(overlapping(1, 1));
    std::size_t mark = page.find(pageMark);
    ASSERT_NE(mark, std::string::npos);
    EXPECT_LT(mark, 200u);
}

} // namespace
