// framelist: asks for a prefix, a highest index and an extension, and prints
// the numbered frame names, ready to paste into a source list.
#include "frame_dialogue.h"
#include "program_signals.h"

#include <cstdio>

int main()
{
    setUpProgramSignals();
    return runFrameDialogue(stdin, stdout);
}
