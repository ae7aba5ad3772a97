// animcheck: reports the slips of a hand-typed source list, as a compiler
// reports errors, before animdef turns them into a broken animation.
#include "checker_driver.h"
#include "program_arguments.h"
#include "program_signals.h"

#include <cstdio>

int main(int argc, char** argv)
{
    setUpProgramSignals();
    return runChecker(programArguments(argc, argv), stdout, stderr);
}
