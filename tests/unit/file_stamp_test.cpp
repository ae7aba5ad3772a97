#include "file_stamp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

// A file's modification time set by hand, so that no clock is waited on.
void setModified(std::FILE* file, long seconds)
{
    std::fflush(file);
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(futimens(fileno(file), times), 0);
}

TEST(FileStamp, ChangesWithTheSizeOrTheModificationTime)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs("#a 1 x\n", file);
    setModified(file, 1000000);
    FileStamp before = stampOf(file);
    ASSERT_TRUE(before.known);
    EXPECT_EQ(before.size, 7u);
    EXPECT_TRUE(sameStamp(before, stampOf(file)));

    // The same size, rewritten later.
    std::rewind(file);
    std::fputs("#b 1 y\n", file);
    setModified(file, 1000001);
    EXPECT_FALSE(sameStamp(before, stampOf(file)));

    // Another size, at the first time.
    std::fputs("z\n", file);
    setModified(file, 1000000);
    EXPECT_FALSE(sameStamp(before, stampOf(file)));
    std::fclose(file);
}

TEST(FileStamp, IsUnknownForAStreamWithNoFile)
{
    char bytes[] = "#a 1 x\n";
    std::FILE* memory = fmemopen(bytes, sizeof bytes - 1, "r");
    ASSERT_NE(memory, nullptr);
    FileStamp stamp = stampOf(memory);
    EXPECT_FALSE(stamp.known);
    EXPECT_TRUE(sameStamp(stamp, stampOf(memory)));
    std::fclose(memory);
}

} // namespace
