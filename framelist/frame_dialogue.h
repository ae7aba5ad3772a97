// The lister's dialogue: three questions, the names, a final wait.
#pragma once

#include "console_input.h"

#include <cstdint>
#include <cstdio>
#include <string>

// The three answers.
struct FrameAnswers {
    std::string prefix;            // written before each index
    std::int32_t highestIndex = 0; // the last index listed; 0 when not a number
    std::string extension;         // written after each index, as typed
};

// Asks the three questions on `out`, each shown before its answer is read.
// A question that cannot be written ends the questions (ferror(out) set),
// the answers not yet read left empty.
FrameAnswers askForFrames(ConsoleInput& input, std::FILE* out);

// Writes three empty lines, then reads one character twice: the line break
// that ended the last answer, then the user's Enter. Ends at once at end of
// input, or when the empty lines cannot be written.
void finishDialogue(ConsoleInput& input, std::FILE* out);

// The whole dialogue on `in` and `out`; it stops at the first write that
// fails (a reader that closed its end), with no message, and when the
// memory runs out for an answer, with a message on standard error. Returns
// the exit status: always 0.
int runFrameDialogue(std::FILE* in, std::FILE* out);
