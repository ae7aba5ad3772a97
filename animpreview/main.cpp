// animpreview: writes an HTML page that plays every animation of a definition file.
#include "preview_command.h"
#include "program_arguments.h"
#include "program_signals.h"

#include <cstdio>

int main(int argc, char** argv)
{
    setUpProgramSignals();
    return runPreview(programArguments(argc, argv), stdout, stderr);
}
