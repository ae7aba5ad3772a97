// animdef: compiles the source list "DefI.txt" into the definition file "Def.txt".
#include "compiler_driver.h"
#include "write_signals.h"

int main()
{
    ignoreWriteSignals();
    return runCompiler();
}
