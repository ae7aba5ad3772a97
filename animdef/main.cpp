// animdef: compiles the source list "DefI.txt" into the definition file "Def.txt".
#include "compiler_driver.h"
#include "program_signals.h"

int main()
{
    setUpProgramSignals();
    return runCompiler();
}
