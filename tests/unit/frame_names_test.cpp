#include "frame_names.h"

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
}

TEST(WriteFrameNames, StopsAtAFailedWrite)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    // The whole range would take minutes; a stop at the first failure takes no time.
    writeFrameNames(full, "walk", std::numeric_limits<std::int32_t>::max(), ".png");
    std::fclose(full);
}

} // namespace
