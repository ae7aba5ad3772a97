#include "frame_names.h"

#include "counted_stream.h"
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace {

std::string written(std::string_view prefix, std::int32_t highest, std::string_view extension)
{
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    writeFrameNames(file, prefix, highest, extension);
    return bytesOfFile(file);
}

TEST(WriteFrameNames, ListsEveryIndexUpToTheHighest)
{
    EXPECT_EQ(written("walk", 3, ".png"), "walk0.png\nwalk1.png\nwalk2.png\nwalk3.png\n");
    EXPECT_EQ(written("", 0, ""), "0\n");
    EXPECT_EQ(written("w", -1, ".png"), "");
    EXPECT_EQ(written("w", std::numeric_limits<std::int32_t>::min(), ".png"), "");

    std::string many = written("characters/hero/walk_", 99999, ".png");
    EXPECT_EQ(many.size(), 100000 * std::string("characters/hero/walk_.png\n").size() + 488890);
    EXPECT_EQ(many.substr(many.size() - 32), "\ncharacters/hero/walk_99999.png\n");

    // Names longer than the block's first room, and than the full block.
    for (std::size_t length : {std::size_t{5000}, std::size_t{3} << 20}) {
        SCOPED_TRACE(length);
        const std::string prefix(length, 'p');
        EXPECT_EQ(written(prefix, 2, ".png"), prefix + "0.png\n" + prefix + "1.png\n" + prefix + "2.png\n");
    }
}

struct FailedWriteCase {
    const char* name;
    std::int32_t highest;
    int accepted; // write calls that succeed before every call fails
};

TEST(WriteFrameNames, StopsAtAFailedWrite)
{
    const std::string whole = written("walk_", 999999, ".png");
    const FailedWriteCase cases[] = {
        {"names that fit one block, their only write failing", 3, 0},
        {"many blocks, the first write failing", 999999, 0},
        {"many blocks, the third write failing", 999999, 2},
    };
    for (const FailedWriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        CountedWrites writes{c.accepted, 0, {}};
        std::FILE* stream = openCountedStream(writes);
        if (!stream)
            GTEST_SKIP() << "no stream with counted writes here";
        EXPECT_FALSE(writeFrameNames(stream, "walk_", c.highest, ".png"));
        EXPECT_EQ(writes.calls, c.accepted + 1) << "a write was tried after one failed";
        EXPECT_EQ(whole.substr(0, writes.bytes.size()), writes.bytes);
        std::fclose(stream);
    }

    CountedWrites writes{1000, 0, {}};
    std::FILE* stream = openCountedStream(writes);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(writeFrameNames(stream, "walk_", 999999, ".png"));
    EXPECT_GT(writes.calls, 2);
    EXPECT_EQ(writes.bytes, whole);
    std::fclose(stream);
}

} // namespace
