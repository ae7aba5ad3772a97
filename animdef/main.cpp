// animdef: compiles a source list (DefI.txt) into its definition file
// (Def.txt); without arguments as on its original platform, with arguments
// as a build step.
#include "compile_command.h"
#include "compiler_driver.h"
#include "program_arguments.h"
#include "program_signals.h"

#include <cstdio>

int main(int argc, char** argv)
{
    setUpProgramSignals();
    if (argc <= 1)
        return runCompiler();
    return runCompileCommand(programArguments(argc, argv), stdout, stderr);
}
