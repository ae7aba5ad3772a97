// framelist: prints numbered frame names, ready to paste into a source list:
// without arguments it asks for a prefix, a highest index and an extension;
// with them it takes them from its command line, or writes a whole source
// list from the frame files on disk.
#include "frame_command.h"
#include "frame_dialogue.h"
#include "program_signals.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    setUpProgramSignals();
    if (argc <= 1)
        return runFrameDialogue(stdin, stdout);
    std::vector<std::string> args(argv + 1, argv + argc);
    return runFrameCommand(args, stdout, stderr);
}
