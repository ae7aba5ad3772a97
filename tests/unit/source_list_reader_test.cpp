#include "source_list_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

SourceText bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The table in one line: each record as name[first,last]=value:frames, then
// the stray frame, if any, as !line:name.
std::string describe(const AnimTable& table)
{
    std::string out;
    for (const AnimRecord& record : table.records) {
        if (!out.empty())
            out += " | ";
        out += record.name;
        out += '[';
        out += std::to_string(record.first);
        out += ',';
        out += std::to_string(record.last);
        out += "]=";
        out += std::to_string(record.value);
        out += ':';
        for (std::int64_t i = record.first; i <= record.last; ++i) {
            if (i > record.first)
                out += ',';
            out += table.frameNames[static_cast<std::size_t>(i)];
        }
    }
    if (table.strayFrameLine > 0) {
        out += '!';
        out += std::to_string(table.strayFrameLine);
        out += ':';
        out += table.strayFrame;
    }
    return out;
}

struct ScanCase {
    std::string_view input;
    std::string_view expected;
};

TEST(ScanSourceList, BuildsTheTable)
{
    const ScanCase cases[] = {
        {"", ""},
        {" \t\r\n\v\f ", ""},
        {"#walk 0.1 w0.png w1.png w2.png #jump 0.25 j0.png j1.png",
         "walk[0,2]=0.100000:w0.png,w1.png,w2.png | jump[3,4]=0.250000:j0.png,j1.png"},
        {"#walk\r\n0.1\r\nw0.png\r\n\r\n#jump 0.25\r\nj0.png\r\nj1.png\r\n",
         "walk[0,0]=0.100000:w0.png | jump[1,2]=0.250000:j0.png,j1.png"},
        {"# 1 a", "[0,0]=1.000000:a"},
        {"##x 1 a#b", "#x[0,0]=1.000000:a#b"},
        {"#a 1 x #b 2 #c 3 y #d", "a[0,0]=1.000000:x | b[1,0]=2.000000: | c[1,1]=3.000000:y | d[2,1]=0.000000:"},
        {"#a #b x", "a[0,-1]=0.000000: | b[0,0]=0.000000:x"},
        {"#a 1.5x", "a[0,0]=1.500000:x"},
        {"#a -x", "a[0,0]=0.000000:-x"},
        {"#a 3#b 4 z", "a[0,-1]=3.000000: | b[0,0]=4.000000:z"},
        {"#a 1 f\0g \0", "a[0,0]=1.000000:f"},
        {"one\n#a 1 x", "!1:one"},
        {"\r\n\n  two three\n#a 1 x", "!3:two"},
        {"\n\n", ""},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(std::string(c.input));
        EXPECT_EQ(describe(scanSourceList(bytes(c.input))), c.expected);
    }
}

TEST(ScanSourceList, KeepsNulBytesInNames)
{
    const char input[] = "#a 1 f\0g \0 h";
    AnimTable table = scanSourceList(bytes({input, sizeof input - 1}));
    ASSERT_EQ(table.frameNames.size(), 3u);
    EXPECT_EQ(table.frameNames[0], std::string_view("f\0g", 3));
    EXPECT_EQ(table.frameNames[1], std::string_view("\0", 1));
    EXPECT_EQ(table.frameNames[2], "h");
}

TEST(ScanSourceList, CountsMatchTheRecords)
{
    AnimTable table = scanSourceList(bytes("#a 1 x y #b #c 2 z"));
    EXPECT_EQ(table.animCount, 3);
    EXPECT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.spriteCount, 3);
    EXPECT_EQ(table.frameNames.size(), 3u);
    EXPECT_FALSE(table.unreadable);
}

TEST(ScanSourceList, NamesSurviveAMoveOfTheTable)
{
    AnimTable table = scanSourceList(bytes("#a 1 x"));
    AnimTable moved = std::move(table);
    EXPECT_EQ(describe(moved), "a[0,0]=1.000000:x");
}

TEST(ReadSourceList, ReadsTheWholeStreamWhateverTheSizeHint)
{
    std::string input = "#walk 0.5\n";
    for (int i = 0; i < 20000; ++i)
        input += "frame_" + std::to_string(i) + ".png\n";
    for (std::uintmax_t hint : {std::uintmax_t{0}, std::uintmax_t{7}, std::uintmax_t{input.size()},
                                std::uintmax_t{input.size() * 3}}) {
        SCOPED_TRACE(hint);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fwrite(input.data(), 1, input.size(), file);
        std::rewind(file);
        AnimTable table = readSourceList(file, hint);
        std::fclose(file);
        EXPECT_FALSE(table.unreadable);
        EXPECT_EQ(table.spriteCount, 20000);
        EXPECT_EQ(table.frameNames.back(), "frame_19999.png");
        EXPECT_EQ(table.text.size(), input.size());
    }
}

TEST(ReadSourceList, ReportsAStreamThatCannotBeRead)
{
    std::FILE* directory = std::fopen(".", "r");
    if (!directory)
        GTEST_SKIP() << "this system does not open directories as files";
    AnimTable table = readSourceList(directory, 4096);
    std::fclose(directory);
    EXPECT_TRUE(table.unreadable);
    EXPECT_TRUE(table.records.empty());
}

} // namespace
