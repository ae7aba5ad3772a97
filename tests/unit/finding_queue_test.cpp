/*
 * Checks that findings wait in a queue and reach its sink in a fixed order, whatever order they
 * were queued in. The tests build findings with makeFinding, queue them, release them with
 * settleFindings or flushFindings, and compare what the sink took. The last test turns offsets
 * into lines and columns instead, passing one PlaceCounter from call to call with offsets that
 * only rise.
 */
#include "finding_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A queue whose sink writes down each finding it takes, as "OFFSET:MESSAGE".
struct Taken {
    std::vector<std::string> findings;
    // The sink captures this, so a Taken has to stay where it was built: the sink of a copy would
    // still write into the findings of the first.
    FindingQueue queue{[this](const Finding& finding) {
        findings.push_back(std::to_string(finding.offset) + ":" + finding.message);
    }};
};

// A check of each family: the list's, the frame files', Def.txt's.
constexpr CheckId list = CheckId::nulByte, frameFile = CheckId::missingFile, definitionFile = CheckId::outOfDate;

void queue(Taken& taken, std::size_t offset, CheckId check, std::string message)
{
    queueFinding(taken.queue, makeFinding(check, offset, std::move(message)));
}

TEST(FindingQueue, HandsOnByPlaceThenCheckThenQueueOrder)
{
    Taken taken;
    queue(taken, 9, list, "header");
    queue(taken, 12, list, "number");
    queue(taken, 9, list, "no frame");
    queue(taken, 0, definitionFile, "Def.txt");
    queue(taken, 0, list, "first header");
    // Queued before the two list findings at offset 20, yet handed on after them, because the
    // check decides between equal offsets. Those two share a check and so keep their queue order.
    queue(taken, 20, frameFile, "file");
    queue(taken, 20, list, "text order");
    queue(taken, 20, list, "after text order");
    flushFindings(taken.queue);
    EXPECT_EQ(taken.findings, (std::vector<std::string>{"0:first header", "0:Def.txt", "9:header", "9:no frame",
                                                         "12:number", "20:text order", "20:after text order",
                                                         "20:file"}));
    EXPECT_TRUE(taken.queue.pending.empty());
    // This is the peak, not the present count: it still reads 8 after the flush has emptied the
    // queue.
    EXPECT_EQ(taken.queue.mostPending, 8u);
}

TEST(FindingQueue, SettlesOnlyWhatStandsBeforeTheOffset)
{
    Taken taken;
    queue(taken, 3, list, "a");
    queue(taken, 5, list, "b");
    queue(taken, 5, frameFile, "c");
    // The bound is exclusive: settling up to 5 hands on offset 3 and holds both findings at 5,
    // which go once the bound is 6.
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

TEST(FindingQueue, GivesEachFindingItsCheckSeverityAndItsFixWhenAsked)
{
    std::vector<Finding> taken;
    FindingQueue queue{[&](const Finding& finding) { taken.push_back(finding); }};
    queue.severities[static_cast<std::size_t>(CheckId::outOfDate)] = Severity::warning;
    Finding fixed = makeFinding(CheckId::cutNumber, 3, "cut");
    fixed.fix = {{{3, 3, "0.5"}}, "fixed"};
    queueFinding(queue, fixed);
    queueFinding(queue, makeFinding(CheckId::outOfDate, 0, "old"));
    // The switch acts on what is queued after it. The finding queued earlier keeps its edit
    // although it is handed on later, while the same finding queued now loses its own.
    queue.fixes = false;
    queueFinding(queue, fixed);
    flushFindings(queue);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].severity, Severity::warning);
    EXPECT_EQ(taken[0].check, CheckId::outOfDate);
    EXPECT_EQ(taken[1].severity, Severity::warning);
    EXPECT_EQ(taken[1].fix.edits.size(), 1u);
    EXPECT_TRUE(taken[2].fix.edits.empty());
}

TEST(FindingLine, CountsPlacesForwardOnce)
{
    // The three bytes of the mark take no column, so offsets 0 and 3 are both 1:1. Offset 13 is
    // the y: the empty third line counts, and two blanks put it at 4:3.
    const std::string_view text = "\xEF\xBB\xBF#a 1\nx\n\n  y\n";
    PlaceCounter places;
    std::string lines;
    for (std::size_t offset : {0, 3, 8, 13})
        formatFinding(lines, "dir/DefI.txt", text, places, makeFinding(offset == 8 ? CheckId::strayFrame : CheckId::nulByte, offset, "m"));
    EXPECT_EQ(lines, "dir/DefI.txt:1:1: warning: m [nul-byte]\n"
                     "dir/DefI.txt:1:1: warning: m [nul-byte]\n"
                     "dir/DefI.txt:2:1: error: m [stray-frame]\n"
                     "dir/DefI.txt:4:3: warning: m [nul-byte]\n");
}

} // namespace
