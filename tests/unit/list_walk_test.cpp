#include "finding_queue.h"
#include "list_checks.h"
#include "source_list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// What a walk handed on, and the most findings it held at once.
struct Walked {
    std::vector<Finding> findings;
    std::size_t mostPending = 0;
    std::size_t frames = 0;
    std::size_t handedOnBeforeTheEnd = 0; // findings the sink took before the last frame was given
};

// Walks `text` with a frame hook that reports every frame's file as missing.
Walked walk(std::string_view text)
{
    Walked walked;
    const AnimTable table = readSourceList(text, true);
    FindingQueue queue{[&](const Finding& finding) { walked.findings.push_back(finding); }};
    checkSourceList(text, table, queue, [&](const ListedFrame& frame) {
        const std::string_view name = frame.name;
        const std::size_t offset = frame.offset;
        ++walked.frames;
        walked.handedOnBeforeTheEnd = walked.findings.size();
        queueFinding(queue, makeFinding(CheckId::missingFile, offset, "missing " + std::string(name)));
    });
    walked.mostPending = queue.mostPending;
    EXPECT_TRUE(queue.pending.empty());
    for (std::size_t i = 1; i < walked.findings.size(); ++i)
        EXPECT_LE(walked.findings[i - 1].offset, walked.findings[i].offset) << "finding " << i;
    return walked;
}

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct BoundCase {
    const char* what;
    std::string text;
    std::size_t findings;    // how many the walk hands on
    std::size_t mostPending; // the most it may hold at once
};

TEST(ListWalk, HoldsAFewFindingsHoweverManyItFinds)
{
    constexpr std::size_t n = 20000;
    const BoundCase cases[] = {
        {"missing frames one a line", "#a 1\n" + repeated("w.png\n", n), n, 1},
        {"missing frames on one line", "#a 1 " + repeated("w.png ", n), n, 1},
        {"frames holding a NUL byte", "#a 1 " + repeated(std::string("w\0x ", 4), n), 2 * n, 2},
        {"tokens read as nothing", "#a 1 f " + repeated(std::string("\0x ", 3), n), n + 1, 1},
        // A slip of text order that waits for its third name holds nothing
        // of what stands before that name.
        {"a slip waiting past tokens read as nothing", "#a 1 j10 j2 " + repeated(std::string("\0x ", 3), n) + "j3",
         3 + 1 + n, 3},
        {"headers with all their findings",
         "#a 1 x\n" + repeated(std::string("#a\0b 1e39x\n", 11), n), 1 + 4 * n, 4},
        {"headers with no number", "#h\n" + repeated("#h\n", n), 2 + 3 * n, 3},
        // The words of a header with an empty name and the rest of a cut
        // number are no frames: only their header's finding is handed on.
        {"headers with an empty name", "#a 1 x\n" + repeated("# w 0.5\n", n), 1 + n, 1},
        {"cut numbers", "#a 1 x\n" + repeated(std::string("#b 0,5 #c 1\0x y\n", 16), n), 1 + 5 * n - 2, 3},
    };
    for (const BoundCase& c : cases) {
        Walked walked = walk(c.text);
        EXPECT_EQ(walked.findings.size(), c.findings) << c.what;
        EXPECT_LE(walked.mostPending, c.mostPending) << c.what;
        if (walked.frames > 1) {
            EXPECT_GT(walked.handedOnBeforeTheEnd, c.findings / 2) << c.what << ": the findings wait for the end";
        }
    }
}

TEST(ListWalk, ReportsAWaitingSlipAtItsName)
{
    const std::string lines = "#a 1\nj10\nj2\nj3\n";
    const std::string tokens = std::string("#a 1 j10 j2 \0x j3", 17);
    for (const std::string& text : {lines, tokens}) {
        Walked walked = walk(text);
        std::vector<std::string> taken;
        for (const Finding& finding : walked.findings)
            taken.push_back(std::to_string(finding.offset) + " " + finding.message.substr(0, 12));
        const std::size_t j2 = text.find("j2"), j3 = text.find("j3");
        std::vector<std::string> expected = {std::to_string(text.find("j10")) + " missing j10",
                                             std::to_string(j2) + " frames of an", std::to_string(j2) + " missing j2"};
        if (text == tokens)
            expected.push_back(std::to_string(text.find('\0')) + " token \"\\x00x");
        expected.push_back(std::to_string(j3) + " missing j3");
        EXPECT_EQ(taken, expected);
    }
}

} // namespace
