/*
 * Tests that reading an animation list block by block gives the same table and definition file as
 * reading it in one piece, while the buffer stays small. Lists come from temporary files or from
 * generated streams that cannot seek, whose bytes are made of repeated pieces. A test makes blocks
 * over a stream and reads a table from them; where a definition file is wanted, it rewinds the
 * blocks before writing, since the writer reads the list a second time. Tests skip when no
 * generated stream can be opened.
 */
#include "source_blocks.h"

#include "definition_file_writer.h"
#include "file_bytes.h"
#include "generated_stream.h"
#include "source_list_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::size_t blockSize = 4096;
// Equals a piece of 1 << 20 bytes repeated 100 times, 104857600 bytes, so offsets past such a
// piece can be computed exactly.
constexpr std::size_t hundredMegabytes = std::size_t{100} << 20;

// A list whose pieces are given as they are read, through a stream that cannot seek.
struct GeneratedList {
    GeneratedBytes bytes;
    std::FILE* stream = nullptr;
    explicit GeneratedList(std::vector<StreamPiece> pieces)
    {
        bytes.pieces = std::move(pieces);
        stream = openGeneratedStream(bytes);
    }
    // Closes the stream that the constructor opened, so a test that reads from it must not close
    // it too.
    ~GeneratedList()
    {
        if (stream)
            std::fclose(stream);
    }
};

// What the blocks of a list gave: the table, and the largest the buffer grew.
struct BlockReading {
    AnimTable table;
    std::size_t largestBuffer = 0;
};

// Reads the table block after block, watching the buffer.
BlockReading readWatched(SourceBlocks& blocks)
{
    BlockReading result;
    SourceReading reading;
    std::string_view block;
    while (nextBlock(blocks, block)) {
        result.largestBuffer = std::max(result.largestBuffer, blocksRoom(blocks));
        if (!readSourceBlock(reading, block, blockOffset(blocks)))
            break;
    }
    // Measured again after the loop, because the call that finds no further block may have
    // enlarged the buffer as well.
    result.largestBuffer = std::max(result.largestBuffer, blocksRoom(blocks));
    result.table = std::move(reading.table);
    // readSourceBlock gets text and an offset, not the stream, so a read error has to be copied
    // from the blocks into the table here.
    result.table.unreadable = blocksFailed(blocks);
    return result;
}

std::string nuls(std::size_t count) { return std::string(count, '\0'); }

TEST(SourceBlocks, ReadsARunOfNulsInBoundedMemory)
{
    // A 100 MB token of NULs (read as nothing), a frame name followed by
    // 100 MB after its NUL, and headers after each, at their true offsets.
    std::string head = "#a 1\nx\n";
    std::string between = "\n#b 2\n";
    GeneratedList list({{head}, {nuls(1 << 20), 100}, {between + "y"}, {nuls(1 << 20), 100}, {"\n#c 3 z\n"}});
    if (!list.stream)
        GTEST_SKIP() << "this C library makes no generated streams";
    SourceBlocks blocks = blocksOf(list.stream, blockSize);
    BlockReading reading = readWatched(blocks);
    EXPECT_LE(reading.largestBuffer, 2 * blockSize);
    // The whole stream was consumed, so the small buffer is not the result of stopping early.
    EXPECT_EQ(list.bytes.total, generatedSize(list.bytes));
    const AnimTable& table = reading.table;
    EXPECT_FALSE(table.unreadable);
    ASSERT_EQ(table.records.size(), 3u);
    // The last 1 skips the line break before the header: 7 + 104857600 + 1 puts "#b" at 104857608.
    EXPECT_EQ(table.records[1].offset, head.size() + hundredMegabytes + 1);
    EXPECT_EQ(table.records[2].offset, head.size() + hundredMegabytes + between.size() + 1 + hundredMegabytes + 1);
    // One frame each, so first equals last: x for the first record, since the NUL token adds none,
    // and y for the second, whose 100 MB after the NUL are no part of the name.
    EXPECT_EQ(table.records[0].last - table.records[0].first, 0);
    EXPECT_EQ(table.records[1].last - table.records[1].first, 0);
    EXPECT_EQ(table.spriteCount, 3);
}

TEST(SourceBlocks, CountsTheLinesOfAStrayFrameAfterDroppedBytes)
{
    // The dropped bytes hold no line break: the lines around them count as typed.
    struct Case {
        std::vector<StreamPiece> pieces;
        std::int64_t line;
        std::string name;
    };
    const std::vector<Case> cases = {
        {{{"\n"}, {nuls(1 << 20), 100}, {"\n\nstray\n#a 1\n"}}, 4, "stray"},
        {{{"\n\nab"}, {nuls(1 << 20), 100}, {"\n"}}, 3, "ab"},
        {{{std::string("\n\n\0x", 4)}, {"c", 5000}, {nuls(1), 5000}, {" \n\nlate"}}, 5, "late"},
    };
    for (const Case& c : cases) {
        GeneratedList list(c.pieces);
        if (!list.stream)
            GTEST_SKIP() << "this C library makes no generated streams";
        SourceBlocks blocks = blocksOf(list.stream, blockSize);
        BlockReading reading = readWatched(blocks);
        EXPECT_LE(reading.largestBuffer, 2 * blockSize);
        EXPECT_EQ(reading.table.strayFrameLine, c.line) << c.name;
        EXPECT_EQ(reading.table.strayFrame, c.name);
    }
}

TEST(SourceBlocks, GivesTheSameDefinitionFileAsTheWholeList)
{
    // Tokens longer than the blocks, with a NUL early, late, first and
    // never, in runs of names one a line and not, and after a header.
    std::string long_ = std::string(100, 'L');
    std::string text = "#a 1\n" + long_ + '\0' + long_ + "\nx\n" + '\0' + long_ + "\ny " + long_ + long_
                       + "\n#b" + '\0' + long_ + " 2" + '\0' + long_ + "\nq\nr\ns\n#c 3\n" + long_ + "\0\n";
    AnimTable whole = readSourceList(text);
    std::string expected = definitionFileText(whole, text);
    for (bool seekable : {true, false}) {
        GeneratedList generated({{text}});
        std::FILE* in = seekable ? std::tmpfile() : generated.stream;
        if (!in)
            GTEST_SKIP() << "this C library makes no generated streams";
        if (seekable) {
            std::fwrite(text.data(), 1, text.size(), in);
            std::rewind(in);
        }
        SourceBlocks source = blocksOf(in, 32);
        EXPECT_EQ(rereadsFromCopy(source), !seekable);
        AnimTable table = readSourceList(source);
        ASSERT_TRUE(rewindBlocks(source));
        std::FILE* out = std::tmpfile();
        EXPECT_EQ(writeDefinitionFile(out, table, source), WriteOutcome::written);
        EXPECT_EQ(bytesOfFile(out), expected) << (seekable ? "from a file" : "from a stream that cannot seek");
        // The longest name without a NUL is 200 bytes, so the buffer has to grow beyond its 32
        // byte block, but not past 256.
        EXPECT_LE(blocksRoom(source), 256u);
        if (seekable)
            std::fclose(in);
    }
}

TEST(SourceBlocks, ReadsAStreamThatCannotSeekAgainFromATemporaryFile)
{
    // 100 MB of blanks between two names: the second reading comes from
    // the spool, not from memory.
    GeneratedList list({{"#a 1\nx.png\n"}, {std::string(1 << 20, ' '), 100}, {"y.png\n"}});
    if (!list.stream)
        GTEST_SKIP() << "this C library makes no generated streams";
    SourceBlocks source = blocksOf(list.stream, blockSize);
    ASSERT_TRUE(rereadsFromCopy(source));
    AnimTable table = readSourceList(source);
    ASSERT_TRUE(rewindBlocks(source));
    EXPECT_TRUE(readingFromCopy(source));
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(writeDefinitionFile(out, table, source), WriteOutcome::written);
    EXPECT_EQ(bytesOfFile(out), "SPRITES 2\n\nx.png\ny.png\n\nANIM a 0 1 1.000000\n");
    EXPECT_LE(blocksRoom(source), 2 * blockSize);
    // A third reading, from the spool again.
    ASSERT_TRUE(rewindBlocks(source));
    EXPECT_EQ(readSourceList(source).spriteCount, 2);
}

TEST(SourceBlocks, ReadsAnEmptyStreamThatCannotSeekTwice)
{
    // With no pieces the stream ends at once, and the rewind must still succeed with nothing to
    // read again.
    GeneratedList list({});
    if (!list.stream)
        GTEST_SKIP() << "this C library makes no generated streams";
    SourceBlocks source = blocksOf(list.stream, blockSize);
    AnimTable table = readSourceList(source);
    ASSERT_TRUE(rewindBlocks(source));
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(writeDefinitionFile(out, table, source), WriteOutcome::written);
    EXPECT_EQ(bytesOfFile(out), "SPRITES 0\n\n");
}

// The expected buffer is the smaller of the block size and the bytes left in the stream plus one:
// 100 bytes read from 40 leave 60 and give 61, while 4096 bytes would need 4097 and are held to
// 4096.
struct SizedBufferCase {
    const char* name;
    std::size_t listSize;
    std::size_t startsAt;    // where the stream stands when its blocks are made
    std::size_t blockSize;
    std::size_t bufferSize;  // the buffer the blocks are made with
};

TEST(SourceBlocks, SizesTheBufferToWhatASeekableStreamHolds)
{
    const SizedBufferCase cases[] = {
        {"a list smaller than the block", 100, 0, 4096, 101},
        {"an empty list", 0, 0, 4096, 1},
        {"a list the size of the block", 4096, 0, 4096, 4096},
        {"a list larger than the block", 10000, 0, 4096, 4096},
        {"a list read from past its start", 100, 40, 4096, 61},
        {"the default block, for a small list", 300, 0, defaultBlockSize, 301},
    };
    for (const SizedBufferCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        // Three byte lines are added until the size is reached, then cut to it exactly: for 100
        // bytes, 34 lines make 102 and the last two bytes go.
        for (std::size_t i = 0; text.size() < c.listSize; ++i) {
            text += 'f';
            text += static_cast<char>('0' + i % 10);
            text += '\n';
        }
        text.resize(c.listSize);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
        ASSERT_EQ(std::fseek(file, static_cast<long>(c.startsAt), SEEK_SET), 0);
        SourceBlocks blocks = blocksOf(file, c.blockSize);
        // Checked before the first block is read, so this is the room the blocks start with, not
        // one they grew to.
        EXPECT_EQ(blocksRoom(blocks), c.bufferSize);
        std::string read;
        std::string_view block;
        std::size_t count = 0;
        while (nextBlock(blocks, block)) {
            read += block;
            ++count;
        }
        EXPECT_FALSE(blocksFailed(blocks));
        EXPECT_EQ(read, text.substr(c.startsAt)) << "the blocks start where the stream stood";
        // An empty list may give no block, hence at most one; a list of exactly the block size is
        // not held to this.
        if (c.listSize - c.startsAt < c.blockSize) {
            EXPECT_LE(count, 1u) << "a list smaller than the block is one block";
        }
        std::fclose(file);
    }
}

} // namespace
