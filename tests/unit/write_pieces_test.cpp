/*
 * Checks that writePieces sends a long list of text pieces to a C stream in order and reports
 * failure. Each test builds the same pieces, then compares the bytes that arrived with the joined
 * text, or expects false from a stream that refuses writes.
 */
#include "write_pieces.h"

#include "counted_stream.h"
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Many pieces, more than one system call takes, and what they make together.
struct ManyPieces {
    std::vector<std::string> texts;
    std::vector<std::string_view> pieces;
    std::string whole;

    ManyPieces()
    {
        // Every seventh text is empty, 715 of the 5000 (0, 7, ... 4998), so 4285 lines carry text
        // and empty pieces are mixed in throughout.
        for (int i = 0; i < 5000; ++i)
            texts.push_back(i % 7 == 0 ? "" : "walk_" + std::to_string(i) + ".png\n");
        // Views are taken only once texts is full, since a growing vector moves its strings and
        // could leave earlier views dangling.
        for (const std::string& text : texts) {
            pieces.push_back(text);
            whole += text;
        }
    }
};

TEST(WritePieces, WritesAfterWhatTheStreamHolds)
{
    ManyPieces many;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // This header may still sit in the stream's buffer, so the pieces must not overtake it.
    std::fputs("SPRITES 4285\n\n", file);
    EXPECT_TRUE(writePieces(file, many.pieces.data(), many.pieces.size()));
    std::fputs("ANIM walk 0 4284 0.100000\n", file);
    EXPECT_EQ(bytesOfFile(file), "SPRITES 4285\n\n" + many.whole + "ANIM walk 0 4284 0.100000\n");
}

TEST(WritePieces, WritesThroughAStreamWithNoFile)
{
    ManyPieces many;
    CountedWrites writes{1000000, 0, {}};
    std::FILE* stream = openCountedStream(writes, true);
    if (!stream)
        GTEST_SKIP() << "no stream with counted writes here";
    EXPECT_TRUE(writePieces(stream, many.pieces.data(), many.pieces.size()));
    // Closing flushes whatever is still buffered, so the bytes are compared only afterwards.
    std::fclose(stream);
    EXPECT_EQ(writes.bytes, many.whole);
}

TEST(WritePieces, ReportsAFailedWrite)
{
    ManyPieces many;
    CountedWrites writes{2, 0, {}};
    std::FILE* stream = openCountedStream(writes);
    if (!stream)
        GTEST_SKIP() << "no stream with counted writes here";
    EXPECT_FALSE(writePieces(stream, many.pieces.data(), many.pieces.size()));
    // Two writes pass and the third fails, so a fourth call would mean writing went on after the
    // error.
    EXPECT_EQ(writes.calls, 3) << "a write was tried after one failed";
    std::fclose(stream);

    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_FALSE(writePieces(full, many.pieces.data(), many.pieces.size()));
    std::fclose(full);
}

} // namespace
