#include "definition_file_writer.h"

#include "file_bytes.h"
#include "source_list_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

// A temporary file that holds `text`, read from its start.
std::FILE* fileOf(std::string_view text)
{
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    return file;
}

// What animdef writes into a fresh file for the list `text`, read from a
// file in blocks of `blockSize` bytes.
std::string written(std::string_view text, std::size_t blockSize = defaultBlockSize)
{
    std::FILE* in = fileOf(text);
    SourceBlocks source = blocksOf(in, blockSize);
    AnimTable table = readSourceList(source);
    EXPECT_TRUE(rewindBlocks(source));
    std::FILE* out = std::tmpfile();
    EXPECT_NE(out, nullptr);
    EXPECT_EQ(writeDefinitionFile(out, table, source), WriteOutcome::written);
    std::fclose(in);
    return bytesOfFile(out);
}

// What the compiler writes for `text` read in blocks of `blockSize` bytes in
// one reading, the count's width guessed from `listSize`; when the guess
// misses, as the compiler then does, the file again from a second reading.
std::string compiledInOneReading(std::string_view text, std::size_t blockSize, std::uintmax_t listSize, bool& missed)
{
    std::FILE* in = fileOf(text);
    SourceBlocks source = blocksOf(in, blockSize);
    AnimTable table;
    std::FILE* out = std::tmpfile();
    WriteOutcome outcome = readAndWriteDefinitionFile(out, source, table, listSize);
    missed = outcome == WriteOutcome::countMissed;
    if (missed) {
        std::fclose(out);
        out = std::tmpfile();
        EXPECT_TRUE(rewindBlocks(source));
        outcome = writeDefinitionFile(out, table, source);
    }
    EXPECT_EQ(outcome, WriteOutcome::written);
    std::fclose(in);
    return bytesOfFile(out);
}

struct WriteCase {
    std::string_view input;
    std::string_view expected;
};

TEST(WriteDefinitionFile, WritesCountNamesAndAnimationLines)
{
    using namespace std::string_view_literals;
    constexpr std::string_view walkAndJump = "SPRITES 5\n\nw0.png\nw1.png\nw2.png\n\nj0.png\nj1.png\n\n"
                                             "ANIM walk 0 2 0.100000\nANIM jump 3 4 0.250000\n";
    // The names are copied straight from a list that holds them one a line,
    // and token by token from any other: both give the same bytes.
    const WriteCase cases[] = {
        {"#walk 0.1\nw0.png\nw1.png\nw2.png\n#jump 0.25\nj0.png\nj1.png\n", walkAndJump},
        {"#walk 0.1\n\n\nw0.png\nw1.png\nw2.png\n\n\n#jump 0.25\nj0.png\nj1.png", walkAndJump},
        {"#walk 0.1 w0.png w1.png w2.png #jump 0.25 j0.png j1.png", walkAndJump},
        {"#walk 0.1\r\nw0.png\r\nw1.png\r\nw2.png\r\n#jump 0.25\r\nj0.png\r\nj1.png\r\n", walkAndJump},
        {"#walk 0.1\nw0.png\n\nw1.png\nw2.png\n#jump 0.25\nj0.png\tj1.png\n", walkAndJump},
        {"#walk 0.1\nw0.png\nw1.png\0tail\nw2.png\n#jump 0.25\n\0skipped\nj0.png\nj1.png\n"sv, walkAndJump.substr(0, 0)},
        {"", "SPRITES 0\n\n"},
        {"# 1 a", "SPRITES 1\n\na\n\nANIM  0 0 1.000000\n"},
        {"#a 1 x #idle 1 #b 2 y", "SPRITES 2\n\nx\n\n\ny\n\nANIM a 0 0 1.000000\nANIM idle 1 0 1.000000\nANIM b 1 1 2.000000\n"},
        {"#a 1.5x\ny\n", "SPRITES 2\n\nx\ny\n\nANIM a 0 1 1.500000\n"},
        {"#a 2 #b -1.5 #c 2.0000005 #d 1e-7 #e -0 #f 16777217",
         "SPRITES 0\n\n\n\n\n\n\n\nANIM a 0 -1 2.000000\nANIM b 0 -1 -1.500000\nANIM c 0 -1 2.000000\n"
         "ANIM d 0 -1 0.000000\nANIM e 0 -1 -0.000000\nANIM f 0 -1 16777216.000000\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(std::string(c.input));
        std::string_view expected = c.expected.empty() ? walkAndJump : c.expected;
        EXPECT_EQ(definitionFileText(readSourceList(c.input), c.input), expected);
        for (std::size_t blockSize : {1, 4, 7, 64, 4096}) {
            SCOPED_TRACE(blockSize);
            EXPECT_EQ(written(c.input, blockSize), expected);
            // In one reading: a list read whole in its first block gives
            // its count's width exactly; the guess from a size (here far too
            // large, or none) may miss, and the second reading mends it.
            bool missed = false;
            for (std::uintmax_t listSize : {std::uintmax_t{0}, std::uintmax_t{c.input.size()}, std::uintmax_t{1} << 40}) {
                SCOPED_TRACE(listSize);
                EXPECT_EQ(compiledInOneReading(c.input, blockSize, listSize, missed), expected);
                if (blockSize == 4096) {
                    EXPECT_FALSE(missed);
                }
            }
        }
    }
}

TEST(WriteDefinitionFile, WritesMoreThanOneBlock)
{
    for (std::string_view separator : {"\n", " "}) {
        SCOPED_TRACE(separator == "\n" ? "one a line" : "on one line");
        std::string name(1000, 'n'), input = "#a 1\n";
        for (int i = 0; i < 3000; ++i)
            input += name + std::string(separator);
        std::string bytes = written(input);
        EXPECT_EQ(bytes.size(), std::string("SPRITES 3000\n\n").size() + 3000 * 1001 + 1
                                    + std::string("ANIM a 0 2999 1.000000\n").size());
        std::string end = "\n" + name + "\n\nANIM a 0 2999 1.000000\n";
        EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
    }
}

TEST(ReadAndWriteDefinitionFile, GuessesTheCountFromTheFirstBlock)
{
    // About 1,300 names in a first block of 4,000 bytes: in a list of 40,000
    // bytes the guess is five digits, which holds for ten such blocks and
    // misses for one block and a long name.
    std::string block = "#a 1\n";
    while (block.size() < 1000 * 4) {
        block += 'n';
        block += static_cast<char>('0' + block.size() % 10);
        block += '\n';
    }
    std::string tenBlocks;
    for (int i = 0; i < 10; ++i)
        tenBlocks += block;
    for (auto [list, shouldMiss] : {std::pair{tenBlocks, false}, std::pair{block + std::string(36000, 'y'), true}}) {
        bool missed = false;
        std::string bytes = compiledInOneReading(list, block.size(), list.size(), missed);
        EXPECT_EQ(missed, shouldMiss);
        EXPECT_EQ(bytes, definitionFileText(readSourceList(list), list));
    }
}

TEST(ReadAndWriteDefinitionFile, LeavesARefusedListToTheCaller)
{
    for (std::string_view list : {"lost #a 1 x", "#a 1 x\nlost"}) {
        std::FILE* in = fileOf(list);
        SourceBlocks source = blocksOf(in, 4);
        AnimTable table;
        std::FILE* out = std::tmpfile();
        WriteOutcome outcome = readAndWriteDefinitionFile(out, source, table, list.size());
        EXPECT_EQ(outcome, list[0] == 'l' ? WriteOutcome::listRefused : WriteOutcome::written);
        EXPECT_EQ(table.strayFrameLine > 0, list[0] == 'l');
        std::fclose(out);
        std::fclose(in);
    }
}

TEST(WriteDefinitionFile, StopsAtAFailedWrite)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    std::string input = "#a 1\n";
    for (int i = 0; i < 200000; ++i)
        input += std::string(100, 'n') + "\n";
    SourceBlocks source = blocksOf(input);
    AnimTable table = readSourceList(source);
    rewindBlocks(source);
    EXPECT_EQ(writeDefinitionFile(full, table, source), WriteOutcome::outputFailed);
    std::fclose(full);
}

TEST(ReadAndWriteDefinitionFile, TellsAFailedWriteAsSuch)
{
    // The write fails at the first block: the table read so far is a part
    // of the list, whose count the room left for it does not fit.
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    std::string list = "#a 1\n";
    for (int i = 0; i < 2000; ++i)
        list += "name_" + std::to_string(i) + "\n";
    std::FILE* in = fileOf(list);
    SourceBlocks source = blocksOf(in, 512);
    AnimTable table;
    EXPECT_EQ(readAndWriteDefinitionFile(full, source, table, list.size()), WriteOutcome::outputFailed);
    EXPECT_LT(table.spriteCount, 2000);
    std::fclose(in);
    std::fclose(full);
}

TEST(WriteDefinitionFile, RefusesAListThatChangedSinceItWasRead)
{
    const std::string_view changes[][2] = {
        {"#a 1 x y #b 2 z", "#a 1 x #b 2 y z"},
        {"#a 1 x y #b 2 z", "#a 1 x y #b 2 z #c 3"},
        {"#a 1 x y #b 2 z", "#a 1 x y"},
        {"#a 1 x y #b 2 z", "lost #a 1 x y #b 2 z"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(std::string(change[1]));
        AnimTable table = readSourceList(change[0]);
        SourceBlocks source = blocksOf(change[1]);
        std::FILE* out = std::tmpfile();
        EXPECT_EQ(writeDefinitionFile(out, table, source), WriteOutcome::sourceChanged);
        std::fclose(out);
    }
}

} // namespace

TEST(AnimationLineText, IsEachAnimLineOfTheFile)
{
    const std::string text = "#walk 0.1\nw0.png w1.png\n#empty\n#jump 1e3 j0.png\n";
    const AnimTable table = readSourceList(text);
    const std::string file = definitionFileText(table, text);
    ASSERT_EQ(table.records.size(), 3u);
    std::string lines;
    for (const AnimRecord& record : table.records)
        lines += animationLineText(record) + "\n";
    EXPECT_EQ(lines, "ANIM walk 0 1 0.100000\nANIM empty 2 1 0.000000\nANIM jump 2 2 1000.000000\n");
    EXPECT_EQ(file.substr(file.size() - lines.size()), lines);
}
