// animcheck: reports the slips of a hand-typed source list, as a compiler
// reports errors, before animdef turns them into a broken animation.
#include "checker_driver.h"
#include "program_signals.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    setUpProgramSignals();
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return runChecker(args, stdout, stderr);
}
