#include "definition_file_writer.h"

#include "file_bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// What writeDefinitionFile puts into a fresh file.
std::string written(const AnimTable& table)
{
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    writeDefinitionFile(file, table);
    EXPECT_FALSE(std::ferror(file));
    return bytesOfFile(file);
}

AnimTable tableOf(std::vector<AnimRecord> records, std::vector<std::string_view> frameNames)
{
    AnimTable table;
    table.animCount = static_cast<std::int64_t>(records.size());
    table.spriteCount = static_cast<std::int64_t>(frameNames.size());
    table.records = std::move(records);
    table.frameNames = std::move(frameNames);
    return table;
}

struct WriteCase {
    const char* what;
    AnimTable table;
    std::string_view expected;
};

TEST(WriteDefinitionFile, WritesCountNamesAndAnimationLines)
{
    const WriteCase cases[] = {
        {"two animations",
         tableOf({{"walk", 0, 2, 0.1f}, {"jump", 3, 4, 0.25f}},
                 {"w0.png", "w1.png", "w2.png", "j0.png", "j1.png"}),
         "SPRITES 5\n\nw0.png\nw1.png\nw2.png\n\nj0.png\nj1.png\n\n"
         "ANIM walk 0 2 0.100000\nANIM jump 3 4 0.250000\n"},
        {"empty table", tableOf({}, {}), "SPRITES 0\n\n"},
        {"empty name", tableOf({{"", 0, 0, 1.0f}}, {"a"}), "SPRITES 1\n\na\n\nANIM  0 0 1.000000\n"},
        {"animation without frames",
         tableOf({{"a", 0, 0, 1.0f}, {"idle", 1, 0, 1.0f}, {"b", 1, 1, 2.0f}}, {"x", "y"}),
         "SPRITES 2\n\nx\n\n\ny\n\nANIM a 0 0 1.000000\nANIM idle 1 0 1.000000\nANIM b 1 1 2.000000\n"},
        {"values",
         tableOf({{"a", 0, -1, 2.0f}, {"b", 0, -1, -1.5f}, {"c", 0, -1, 2.0000005f}, {"d", 0, -1, 1e-7f},
                  {"e", 0, -1, -0.0f}, {"f", 0, -1, 16777218.0f}},
                 {}),
         "SPRITES 0\n\n\n\n\n\n\n\nANIM a 0 -1 2.000000\nANIM b 0 -1 -1.500000\nANIM c 0 -1 2.000000\n"
         "ANIM d 0 -1 0.000000\nANIM e 0 -1 -0.000000\nANIM f 0 -1 16777218.000000\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(written(c.table), c.expected);
    }
}

TEST(WriteDefinitionFile, WritesMoreThanOneBufferful)
{
    std::string name(1000, 'n');
    AnimTable table = tableOf({{"a", 0, 2999, 1.0f}}, std::vector<std::string_view>(3000, name));
    std::string bytes = written(table);
    EXPECT_EQ(bytes.size(), std::string("SPRITES 3000\n\n").size() + 3000 * 1001 + 1
                                + std::string("ANIM a 0 2999 1.000000\n").size());
    EXPECT_EQ(bytes.substr(bytes.size() - 25), "\n\nANIM a 0 2999 1.000000\n");
}

TEST(WriteDefinitionFile, StopsAtAFailedWrite)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    std::string name(100, 'n');
    AnimTable table = tableOf({{"a", 0, 199999, 1.0f}}, std::vector<std::string_view>(200000, name));
    writeDefinitionFile(full, table);
    EXPECT_TRUE(std::ferror(full));
    std::fclose(full);
}

} // namespace
