/*
 * Checks advancePieces, which turns a count of bytes written into a new place in a list of text
 * pieces: a piece and a byte within it. The first test compares single steps with the place
 * expected. The second chains steps as a loop of partial writes would, feeding each place reached
 * into the next call until no piece is left.
 */
#include "pieces_written.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct AdvanceCase {
    const char* name;
    std::vector<std::string_view> pieces;
    PiecePlace from;
    std::size_t written;
    // A piece equal to the number of pieces, with byte 0, means that everything is written.
    PiecePlace reached;
};

// A finished piece is left at once, and empty pieces behind it are skipped: the place goes to the
// start of the next piece with bytes, or past the last one. From {0, 2} in "abc", "de", two bytes
// take the "c" and the "d" and reach {1, 1}.
TEST(AdvancePieces, FollowsPartialWrites)
{
    const AdvanceCase cases[] = {
        {"nothing taken", {"abc", "de"}, {0, 0}, 0, {0, 0}},
        {"a piece's start", {"abc", "de"}, {0, 0}, 2, {0, 2}},
        {"more of a piece already begun", {"abc", "de"}, {0, 1}, 1, {0, 2}},
        {"the rest of a piece begun, to its end", {"abc", "de"}, {0, 2}, 1, {1, 0}},
        {"over the end of a piece begun", {"abc", "de"}, {0, 2}, 2, {1, 1}},
        {"the last piece's rest", {"abc", "de"}, {1, 1}, 1, {2, 0}},
        {"everything at once", {"abc", "de"}, {0, 0}, 5, {2, 0}},
        {"a long piece begun far in", {"abcdefgh"}, {0, 4}, 3, {0, 7}},
        {"empty pieces passed over", {"abc", "", "", "de"}, {0, 0}, 3, {3, 0}},
        {"empty pieces within a write", {"abc", "", "de"}, {0, 1}, 3, {2, 1}},
        {"empty pieces at the end", {"ab", "", ""}, {0, 0}, 2, {3, 0}},
        {"no pieces", {}, {0, 0}, 0, {0, 0}},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PiecePlace at = advancePieces(c.pieces.data(), c.pieces.size(), c.from, c.written);
        EXPECT_EQ(at.piece, c.reached.piece);
        EXPECT_EQ(at.byte, c.reached.byte);
    }
}

TEST(AdvancePieces, PartialWritesOfEverySizeReachEveryByteInTurn)
{
    const std::vector<std::string_view> pieces{"walk_0.png", "\n", "", "walk_10.png", "\n\n", "ANIM walk 0 1 0.1"};
    std::string whole;
    for (std::string_view piece : pieces)
        whole += piece;
    for (std::size_t step = 1; step <= whole.size(); ++step) {
        SCOPED_TRACE("bytes taken a write: " + std::to_string(step));
        PiecePlace at;
        std::string taken;
        while (at.piece < pieces.size()) {
            std::size_t offset = taken.size();
            // The last write is cut to what remains: the text has 41 bytes, so a step of 20 takes
            // 20, 20 and 1.
            std::size_t written = std::min(step, whole.size() - offset);
            // What the system would take from the place reached, piece by piece.
            for (std::size_t i = at.piece, skip = at.byte; i < pieces.size() && taken.size() < offset + written; ++i, skip = 0)
                taken += pieces[i].substr(skip, offset + written - taken.size());
            PiecePlace next = advancePieces(pieces.data(), pieces.size(), at, written);
            // Each write takes at least one byte, so the place has to move forward. The assertion
            // ends the test otherwise, since a place that stood still would keep the loop running.
            ASSERT_TRUE(next.piece > at.piece || (next.piece == at.piece && next.byte > at.byte));
            at = next;
        }
        EXPECT_EQ(taken, whole);
        EXPECT_EQ(at.byte, 0u);
    }
}

} // namespace
