/*
 * Runs a question-and-answer exchange that ends in a printed run of numbered names. Questions are
 * flushed before their answers are read, and a failed write ends the exchange early, with the
 * output stream's error flag carrying that news between the functions.
 */
#include "frame_dialogue.h"

#include "failure_message.h"
#include "frame_names.h"
#include "message_text.h"

#include <cerrno>
#include <new>

namespace {

// Shows the question, in the bytes the locale reads; false when it could not be written.
bool ask(std::FILE* out, const char* question)
{
    // The flush makes the question visible before the program blocks on its answer, even when the
    // stream is fully buffered.
    return std::fputs(messageText(question).c_str(), out) != EOF && std::fflush(out) == 0;
}

} // namespace

FrameAnswers askForFrames(ConsoleInput& input, std::FILE* out)
{
    FrameAnswers answers;
    if (!ask(out, "Rentrer le nom du sprite avant le numero et sans le format : \n"))
        return answers;
    answers.prefix = readToken(input);
    if (!ask(out, "Rentrer le nombre de sprites (sans compter le sprite 0) :\n"))
        return answers;
    answers.highestIndex = readInteger(input, 0);
    if (!ask(out, "Rentrer le format (Exemple : \".png\") :\n"))
        return answers;
    answers.extension = readToken(input);
    return answers;
}

void finishDialogue(ConsoleInput& input, std::FILE* out)
{
    if (std::fputs("\n\n\n", out) == EOF || std::fflush(out) != 0)
        return;
    if (readCharacter(input) != EOF)
        readCharacter(input);
}

int runFrameDialogue(std::FILE* in, std::FILE* out)
{
    try {
        ConsoleInput input{in, {}};
        FrameAnswers answers = askForFrames(input, out);
        // After a failed write the answers come back partly filled, and only this flag tells them
        // from complete ones.
        if (std::ferror(out))
            return 0;
        // Counting starts at 0, so an answer of 2 prints three names, and a negative answer prints
        // none.
        if (!writeFrameNames(out, answers.prefix, {0, answers.highestIndex, 0}, answers.extension))
            return 0;
        finishDialogue(input, out);
    } catch (const std::bad_alloc&) {
        writeMessage(stderr, cannotStreamMessage("framelist", "read", "standard input", ENOMEM));
    }
    return 0;
}
