// animdef: compiles a source list (DefI.txt) into its definition file
// (Def.txt); without arguments as on its original platform, with arguments
// as a build step.
#include "compile_command.h"
#include "compiler_driver.h"
#include "program_signals.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    setUpProgramSignals();
    if (argc <= 1)
        return runCompiler();
    std::vector<std::string> args(argv + 1, argv + argc);
    return runCompileCommand(args, stdout, stderr);
}
