#include "finding_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A queue whose sink writes down each finding it takes, as "OFFSET:MESSAGE".
struct Taken {
    std::vector<std::string> findings;
    FindingQueue queue{[this](const Finding& finding) {
        findings.push_back(std::to_string(finding.offset) + ":" + finding.message);
    }};
};

void queue(Taken& taken, std::size_t offset, FindingSource source, std::string message)
{
    queueFinding(taken.queue, source, {offset, Severity::warning, std::move(message), "test"});
}

TEST(FindingQueue, HandsOnByPlaceThenCheckThenQueueOrder)
{
    Taken taken;
    queue(taken, 9, FindingSource::list, "header");
    queue(taken, 12, FindingSource::list, "number");
    queue(taken, 9, FindingSource::list, "no frame");
    queue(taken, 0, FindingSource::definitionFile, "Def.txt");
    queue(taken, 0, FindingSource::list, "first header");
    queue(taken, 20, FindingSource::frameFile, "file");
    queue(taken, 20, FindingSource::list, "text order");
    queue(taken, 20, FindingSource::list, "after text order");
    flushFindings(taken.queue);
    EXPECT_EQ(taken.findings, (std::vector<std::string>{"0:first header", "0:Def.txt", "9:header", "9:no frame",
                                                         "12:number", "20:text order", "20:after text order",
                                                         "20:file"}));
    EXPECT_TRUE(taken.queue.pending.empty());
    EXPECT_EQ(taken.queue.mostPending, 8u);
}

TEST(FindingQueue, SettlesOnlyWhatStandsBeforeTheOffset)
{
    Taken taken;
    queue(taken, 3, FindingSource::list, "a");
    queue(taken, 5, FindingSource::list, "b");
    queue(taken, 5, FindingSource::frameFile, "c");
    settleFindings(taken.queue, 5);
    EXPECT_EQ(taken.findings, (std::vector<std::string>{"3:a"}));
    EXPECT_EQ(taken.queue.pending.size(), 2u);
    settleFindings(taken.queue, 6);
    EXPECT_EQ(taken.findings, (std::vector<std::string>{"3:a", "5:b", "5:c"}));
    EXPECT_TRUE(taken.queue.pending.empty());
    settleFindings(taken.queue, 100);
    EXPECT_EQ(taken.findings.size(), 3u);
    EXPECT_EQ(taken.queue.mostPending, 3u);
}

TEST(FindingLine, CountsPlacesForwardOnce)
{
    const std::string_view text = "\xEF\xBB\xBF#a 1\nx\n\n  y\n";
    PlaceCounter places;
    std::string lines;
    for (std::size_t offset : {0, 3, 8, 13})
        formatFinding(lines, "dir/DefI.txt", text, places, {offset, offset == 8 ? Severity::error : Severity::warning, "m", "test"});
    EXPECT_EQ(lines, "dir/DefI.txt:1:1: warning: m [test]\n"
                     "dir/DefI.txt:1:1: warning: m [test]\n"
                     "dir/DefI.txt:2:1: error: m [test]\n"
                     "dir/DefI.txt:4:3: warning: m [test]\n");
}

} // namespace
