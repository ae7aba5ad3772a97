#include "frame_dialogue.h"

#include "frame_names.h"

namespace {

void ask(std::FILE* out, const char* question)
{
    std::fputs(question, out);
    std::fflush(out);
}

} // namespace

FrameAnswers askForFrames(ConsoleInput& input, std::FILE* out)
{
    FrameAnswers answers;
    ask(out, "Rentrer le nom du sprite avant le numero et sans le format : \n");
    answers.prefix = readToken(input);
    ask(out, "Rentrer le nombre de sprites (sans compter le sprite 0) :\n");
    answers.highestIndex = readInteger(input, 0);
    ask(out, "Rentrer le format (Exemple : \".png\") :\n");
    answers.extension = readToken(input);
    return answers;
}

void finishDialogue(ConsoleInput& input, std::FILE* out)
{
    std::fputs("\n\n\n", out);
    std::fflush(out);
    if (readCharacter(input) != EOF)
        readCharacter(input);
}

int runFrameDialogue(std::FILE* in, std::FILE* out)
{
    ConsoleInput input{in, {}};
    FrameAnswers answers = askForFrames(input, out);
    writeFrameNames(out, answers.prefix, answers.highestIndex, answers.extension);
    finishDialogue(input, out);
    return 0;
}
