#include "source_list_reader.h"

#include "source_cursor.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

// Every frame name of `text` after its first header, by global index,
// read with the cursor alone.
std::vector<std::string_view> frameNames(std::string_view text)
{
    std::vector<std::string_view> names;
    SourceCursor cursor = startSourceList(text);
    SourceToken token;
    bool headerSeen = false;
    while (nextToken(cursor, token)) {
        headerSeen |= token.kind == TokenKind::header;
        if (headerSeen && token.kind == TokenKind::frameName)
            names.push_back(token.name);
    }
    return names;
}

// The table in one line: each record as name[first,last]=value:frames, then
// the stray frame, if any, as !line:name.
std::string describe(const AnimTable& table, std::string_view text)
{
    std::vector<std::string_view> names = frameNames(text);
    std::string out;
    for (const AnimRecord& record : table.records) {
        if (!out.empty())
            out += " | ";
        out += record.name;
        out += '[' + std::to_string(record.first) + ',' + std::to_string(record.last) + "]=";
        out += std::to_string(record.value) + ':';
        for (std::int64_t i = record.first; i <= record.last && i < static_cast<std::int64_t>(names.size()); ++i) {
            if (i > record.first)
                out += ',';
            out += names[static_cast<std::size_t>(i)];
        }
    }
    if (table.strayFrameLine > 0)
        out += '!' + std::to_string(table.strayFrameLine) + ':' + table.strayFrame;
    return out;
}

// The table read from a file through blocks of `blockSize` bytes.
AnimTable readInBlocks(std::string_view text, std::size_t blockSize)
{
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    SourceBlocks blocks = blocksOf(file, blockSize);
    AnimTable table = readSourceList(blocks);
    std::fclose(file);
    return table;
}

struct ReadCase {
    std::string_view input;
    std::string_view expected;
};

TEST(ReadSourceList, BuildsTheTable)
{
    using namespace std::string_view_literals;
    const ReadCase cases[] = {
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
        {"#run\n0.png\n1.png\n", "run[0,1]=0.000000:png,1.png"},
        // A NUL byte ends a token's text; a token that begins with one is nothing.
        {"#a 1 f\0g \0 h"sv, "a[0,1]=1.000000:f,h"},
        {"#a\0b 2 x \0#c y"sv, "a[0,1]=2.000000:x,y"},
        {"\0lost #a 1 x"sv, "a[0,0]=1.000000:x"},
        {"#a 1\0x y"sv, "a[0,0]=1.000000:y"},
        // A byte order mark opens the list, and only there.
        {"\xEF\xBB\xBF#walk 0.5 w0", "walk[0,0]=0.500000:w0"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF#walk 0.5 w0", "!1:\xEF\xBB\xBF#walk"},
        {"#a 1 \xEF\xBB\xBF#b", "a[0,0]=1.000000:\xEF\xBB\xBF#b"},
        {"one\n#a 1 x", "!1:one"},
        {"\r\n\n  two three\n#a 1 x", "!3:two"},
        {"x\0y #a 1"sv, "!1:x"},
        {"\n\n", ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.input));
        EXPECT_EQ(describe(readSourceList(c.input), c.input), c.expected);
        // Blocks end between tokens, so that their size changes nothing.
        for (std::size_t blockSize : {1, 2, 3, 5, 8, 64}) {
            SCOPED_TRACE(blockSize);
            AnimTable table = readInBlocks(c.input, blockSize);
            EXPECT_EQ(describe(table, c.input), c.expected);
            EXPECT_FALSE(table.unreadable);
        }
    }
}

TEST(ReadSourceList, ReadsOnPastStrayFramesWhenAsked)
{
    // The frames before the first header are left out, the first of them
    // kept as the stray frame, and the list is read to its end.
    const ReadCase cases[] = {
        {"lost #a 1 x", "a[0,0]=1.000000:x!1:lost"},
        {"\n\n lost also\n#a 1 x y #b\nmore", "a[0,1]=1.000000:x,y | b[2,2]=0.000000:more!3:lost"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF#a 1 x", "!1:\xEF\xBB\xBF#a"},
        {"#a 1 x", "a[0,0]=1.000000:x"},
        {"", ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.input));
        AnimTable table = readSourceList(c.input, true);
        EXPECT_EQ(describe(table, c.input), c.expected);
        EXPECT_EQ(table.strayFrameOffset, readSourceList(c.input).strayFrameOffset);
    }
}

TEST(ReadSourceList, RecordsWhereEachHeaderBegins)
{
    const std::string_view text = "\xEF\xBB\xBF#a 1 x\n  #b y #c\t#d";
    for (std::size_t blockSize : {1, 2, 3, 5, 64}) {
        SCOPED_TRACE(blockSize);
        AnimTable table = readInBlocks(text, blockSize);
        std::vector<std::size_t> offsets;
        for (const AnimRecord& record : table.records)
            offsets.push_back(record.offset);
        EXPECT_EQ(offsets, (std::vector<std::size_t>{3, 12, 17, 20}));
    }
}

TEST(ReadSourceList, ReportsAStreamThatCannotBeRead)
{
    std::FILE* directory = std::fopen(".", "r");
    if (!directory)
        GTEST_SKIP() << "this system does not open directories as files";
    SourceBlocks blocks = blocksOf(directory);
    AnimTable table = readSourceList(blocks);
    std::fclose(directory);
    EXPECT_TRUE(table.unreadable);
}

TEST(ReadSourceList, CountsAcrossManyBlocks)
{
    // Runs longer than the scan's blocks, with headers and '#'s that are no
    // header at every kind of place.
    std::string input = "#a 1\n";
    for (int i = 0; i < 60000; ++i)
        input += (i % 7 == 0 ? "x#" : "f") + std::to_string(i) + (i % 3 ? "\n" : " ");
    input += "#b 2\n";
    for (int i = 0; i < 50000; ++i)
        input += "g\n";
    AnimTable table = readSourceList(input);
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.records[0].last, 59999);
    EXPECT_EQ(table.records[1].first, 60000);
    EXPECT_EQ(table.records[1].last, 109999);
    EXPECT_EQ(describe(readInBlocks(input, 4096), input), describe(table, input));
}

// A token ends at each separator wherever it stands in the token, and at
// nothing else: neither bytes just above or below the separators nor bytes
// above 0x7F.
TEST(SourceCursor, EndsATokenAtEverySeparatorAndNothingElse)
{
    const std::string kept = "!\x1f\x0e\x08\x80\xff";
    for (char separator : std::string(" \t\n\v\f\r")) {
        for (std::size_t length = 1; length <= 17; ++length) {
            std::string name(length, 'x');
            std::string text = "#a 1 " + name + separator + kept + "\n";
            SCOPED_TRACE(testing::Message() << "separator " << int(separator) << " after " << length << " bytes");
            EXPECT_EQ(frameNames(text), (std::vector<std::string_view>{name, kept}));
        }
    }
}

} // namespace
