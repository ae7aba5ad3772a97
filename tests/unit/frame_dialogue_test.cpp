/*
 * Runs the question-and-answer dialogue against an output stream that starts to fail after a set
 * number of writes. Each case checks that no write follows a failed one, that what got out is the
 * start of the full dialogue, and that the input is read no further than the last question that
 * went out.
 */
#include "frame_dialogue.h"

#include "counted_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The X after the answers marks how far the input is read: it is taken only when every write
// succeeded.
constexpr std::string_view answers = "walk 2 .png\nX";
// Sprite 0 is not counted in the answer, so 2 gives three names, walk0 to walk2.
constexpr std::string_view dialogue = "Rentrer le nom du sprite avant le numero et sans le format : \n"
                                      "Rentrer le nombre de sprites (sans compter le sprite 0) :\n"
                                      "Rentrer le format (Exemple : \".png\") :\n"
                                      "walk0.png\nwalk1.png\nwalk2.png\n\n\n\n";

struct StopCase {
    const char* name;
    bool buffered;
    // Where this equals calls, no write fails and the whole dialogue goes out.
    int accepted;            // write calls that succeed before every call fails
    int calls;               // write calls the dialogue makes
    std::string_view unread; // what is left of the answers
};

TEST(RunFrameDialogue, StopsAtTheFirstFailedWrite)
{
    // Unbuffered, each question, the names and the empty lines are a write
    // each; buffered, the names and the empty lines go out together.
    const StopCase cases[] = {
        {"the first question", false, 0, 1, "walk 2 .png\nX"},
        {"the second question", false, 1, 2, "2 .png\nX"},
        {"the third question", false, 2, 3, ".png\nX"},
        {"the names", false, 3, 4, "X"},
        {"the empty lines", false, 4, 5, "X"},
        {"nothing", false, 5, 5, ""},
        {"the first question, buffered", true, 0, 1, "walk 2 .png\nX"},
        {"the second question, buffered", true, 1, 2, "2 .png\nX"},
        {"the third question, buffered", true, 2, 3, ".png\nX"},
        {"the names and the empty lines, buffered", true, 3, 4, "X"},
        {"nothing, buffered", true, 4, 4, ""},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(std::string("failing at ") + c.name);
        CountedWrites writes{c.accepted, 0, {}};
        std::FILE* out = openCountedStream(writes, c.buffered);
        if (!out)
            GTEST_SKIP() << "no stream with counted writes here";
        std::FILE* in = std::tmpfile();
        ASSERT_NE(in, nullptr);
        std::fwrite(answers.data(), 1, answers.size(), in);
        std::rewind(in);

        // The result is 0 even when a write failed, so the failure shows only in the counted
        // writes and the unread input.
        EXPECT_EQ(runFrameDialogue(in, out), 0);
        EXPECT_EQ(writes.calls, c.calls) << "a write was tried after one failed";
        if (writes.calls > c.accepted)
            EXPECT_EQ(dialogue.substr(0, writes.bytes.size()), writes.bytes);
        else
            EXPECT_EQ(writes.bytes, dialogue);
        // Reads on from where the dialogue stopped, so this must come before the input is closed.
        std::string unread;
        for (int ch; (ch = std::getc(in)) != EOF;)
            unread += static_cast<char>(ch);
        EXPECT_EQ(unread, c.unread);
        std::fclose(in);
        std::fclose(out);
    }
}

} // namespace
