/*
 * Checks the text that writeFrameNames puts on a stdio stream, one name to a line. The two written
 * helpers send it through a temporary file and hand back the bytes, which are compared with
 * literals or, for ranges too long to spell out, with printed, a slower second way to make the
 * same names. The last test swaps the file for a stream that counts its writes and refuses them
 * after a set number, to see that a failure ends the output and is returned.
 */
#include "frame_names.h"

#include "counted_stream.h"
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace {

std::string written(std::string_view prefix, FrameNumbers numbers, std::string_view extension)
{
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    writeFrameNames(file, prefix, numbers, extension);
    return bytesOfFile(file);
}

// Width 0 asks for no padding, and a highest of -1 makes the range 0 to -1, which is empty.
std::string written(std::string_view prefix, std::int32_t highest, std::string_view extension)
{
    return written(prefix, {0, highest, 0}, extension);
}

// The names as a formatted print makes them, one at a time.
std::string printed(std::string_view prefix, FrameNumbers numbers, std::string_view extension)
{
    std::string names;
    // The counter has to be wider than 32 bits: with a last of 2147483647 the loop ends by
    // stepping past it.
    for (long long i = numbers.first; i <= numbers.last; ++i) {
        char number[32];
        // The minus sign stands outside the padded field, so the width counts digits alone: -2 at
        // width 2 gives "-02", where "%0*lld" given -2 itself would print "-2".
        std::snprintf(number, sizeof number, i < 0 ? "-%0*lld" : "%0*lld", numbers.width, i < 0 ? -i : i);
        names += std::string(prefix) + number + std::string(extension) + "\n";
    }
    return names;
}

TEST(WriteFrameNames, ListsEveryIndexUpToTheHighest)
{
    EXPECT_EQ(written("walk", 3, ".png"), "walk0.png\nwalk1.png\nwalk2.png\nwalk3.png\n");
    EXPECT_EQ(written("", 0, ""), "0\n");
    EXPECT_EQ(written("w", -1, ".png"), "");
    EXPECT_EQ(written("w", std::numeric_limits<std::int32_t>::min(), ".png"), "");

    std::string many = written("characters/hero/walk_", 99999, ".png");
    // The digits of 0 to 99999 take 10*1 + 90*2 + 900*3 + 9000*4 + 90000*5 = 488890 bytes.
    EXPECT_EQ(many.size(), 100000 * std::string("characters/hero/walk_.png\n").size() + 488890);
    EXPECT_EQ(many.substr(many.size() - 32), "\ncharacters/hero/walk_99999.png\n");

    // Names longer than the block's first room, and than the full block.
    for (std::size_t length : {std::size_t{5000}, std::size_t{3} << 20}) {
        SCOPED_TRACE(length);
        const std::string prefix(length, 'p');
        EXPECT_EQ(written(prefix, 2, ".png"), prefix + "0.png\n" + prefix + "1.png\n" + prefix + "2.png\n");
    }
}

struct NumbersCase {
    FrameNumbers numbers;
    std::string_view names; // the whole output for prefix "w" and extension ".png"; empty to compare with printed()
};

TEST(WriteFrameNames, StartsAtTheFirstNumberAndPadsToTheWidth)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const NumbersCase cases[] = {
        {{1, 3, 0}, "w1.png\nw2.png\nw3.png\n"},
        {{0, 2, 3}, "w000.png\nw001.png\nw002.png\n"},
        {{998, 1001, 3}, "w998.png\nw999.png\nw1000.png\nw1001.png\n"},
        {{5, 5, 4}, "w0005.png\n"},
        {{5, 4, 0}, ""},
        {{max, max, 0}, "w2147483647.png\n"},
        {{max - 1, max, 10}, "w2147483646.png\nw2147483647.png\n"},
        {{min, min, 0}, "w-2147483648.png\n"},
        {{min, min + 1, 12}, "w-002147483648.png\nw-002147483647.png\n"},
        {{-2, 1, 0}, "w-2.png\nw-1.png\nw0.png\nw1.png\n"},
        {{-2, 1, 2}, "w-02.png\nw-01.png\nw00.png\nw01.png\n"},
        {{max, min, 0}, ""},
        {{-1003, 1003, 3}, ""},
        {{0, 12345, 5}, ""},
        {{9, 123456, 1}, ""},
    };
    for (const NumbersCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.numbers.first) + " to " + std::to_string(c.numbers.last) + ", width "
                     + std::to_string(c.numbers.width));
        // An empty literal has two meanings, told apart by the range: 5 to 4 must give no output,
        // while 0 to 12345 is compared with printed().
        std::string expected = c.names.empty() && c.numbers.first <= c.numbers.last ? printed("w", c.numbers, ".png")
                                                                                   : std::string(c.names);
        EXPECT_EQ(written("w", c.numbers, ".png"), expected);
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
        // The stream is still open here, so the call itself must notice the failure, even when
        // four short names make up the whole output; a failure that came to light in fclose would
        // be too late.
        EXPECT_FALSE(writeFrameNames(stream, "walk_", {0, c.highest, 0}, ".png"));
        EXPECT_EQ(writes.calls, c.accepted + 1) << "a write was tried after one failed";
        EXPECT_EQ(whole.substr(0, writes.bytes.size()), writes.bytes);
        std::fclose(stream);
    }

    // A budget of 1000 writes must do for the whole 15888890 bytes. More than two calls are
    // expected, which shows that the case above whose third write fails does reach a third write.
    CountedWrites writes{1000, 0, {}};
    std::FILE* stream = openCountedStream(writes);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(writeFrameNames(stream, "walk_", {0, 999999, 0}, ".png"));
    EXPECT_GT(writes.calls, 2);
    EXPECT_EQ(writes.bytes, whole);
    std::fclose(stream);
}

} // namespace
