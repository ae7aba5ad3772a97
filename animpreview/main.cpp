// animpreview: writes an HTML page that plays every animation of a definition file.
#include "preview_command.h"
#include "program_signals.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    setUpProgramSignals();
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return runPreview(args, stdout, stderr);
}
