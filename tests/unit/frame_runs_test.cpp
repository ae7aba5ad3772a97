/*
 * Checks how groupFrameRuns sorts file names into runs: names that share what stands before and
 * after their number go together, in the order of that number. Each case gives a list of files and
 * the runs expected from it, and runsOf copies the result into plain strings so that whole lists
 * can be compared.
 */
#include "frame_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The suffix is not kept here, so two runs may have the same stem and differ in their files alone,
// as "w_" does for .png and .gif.
struct Run {
    std::string stem;
    std::vector<std::string> files;
    bool operator==(const Run&) const = default;
};

std::vector<Run> runsOf(const std::vector<std::string>& files)
{
    std::vector<Run> runs;
    for (const FrameFileRun& run : groupFrameRuns(files))
        runs.push_back({std::string(run.stem), {run.files.begin(), run.files.end()}});
    return runs;
}

struct RunsCase {
    const char* name;
    std::vector<std::string> files;
    std::vector<Run> runs;
};

TEST(GroupFrameRuns, GroupsByPrefixAndSuffixInNumericOrder)
{
    const RunsCase cases[] = {
        {"numeric order", {"w_10.png", "w_2.png", "w_1.png"}, {{"w_", {"w_1.png", "w_2.png", "w_10.png"}}}},
        {"padding", {"w_010.png", "w_009.png", "w_1.png", "w_01.png"},
         {{"w_", {"w_01.png", "w_1.png", "w_009.png", "w_010.png"}}}},
        {"another suffix, another run", {"w_1.png", "w_1.gif", "w_2.png"},
         {{"w_", {"w_1.png", "w_2.png"}}, {"w_", {"w_1.gif"}}}},
        {"the last number counts", {"a1_b2.png", "a1_b3.png", "a2_b2.png"},
         {{"a1_b", {"a1_b2.png", "a1_b3.png"}}, {"a2_b", {"a2_b2.png"}}}},
        {"no number: alone, named without its extension", {"hero/boom.png", "hero/boom.png.gif", "idle"},
         {{"hero/boom", {"hero/boom.png"}}, {"hero/boom.png", {"hero/boom.png.gif"}}, {"idle", {"idle"}}}},
        {"a folder's digits are no file's number", {"v2/boom.png", "v3/boom.png", "v2.x/boom"},
         {{"v2/boom", {"v2/boom.png"}}, {"v3/boom", {"v3/boom.png"}}, {"v2.x/boom", {"v2.x/boom"}}}},
        {"a folder's run", {"walk/0002.png", "walk/0001.png"}, {{"walk/", {"walk/0001.png", "walk/0002.png"}}}},
        {"in the order of the first files", {"b_1.png", "a_1.png", "b_0.png"},
         {{"b_", {"b_0.png", "b_1.png"}}, {"a_", {"a_1.png"}}}},
        {"a scale mark is part of the suffix", {"fall2@2x.png", "fall1@2x.png", "fall1.png", "fall1@3x.png"},
         {{"fall", {"fall1@2x.png", "fall2@2x.png"}}, {"fall", {"fall1.png"}}, {"fall", {"fall1@3x.png"}}}},
        {"numbers longer than any integer", {"w_100000000000000000000.png", "w_99999999999999999999.png"},
         {{"w_", {"w_99999999999999999999.png", "w_100000000000000000000.png"}}}},
    };
    for (const RunsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runsOf(c.files), c.runs);
    }
}

} // namespace
