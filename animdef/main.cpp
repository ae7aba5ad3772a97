// animdef: compiles the source list "DefI.txt" into the definition file "Def.txt".
#include "compiler_driver.h"

int main()
{
    return runCompiler();
}
