// animcheck: reports the slips of a hand-typed source list, as a compiler
// reports errors, before animdef turns them into a broken animation.
#include "checker_driver.h"
#include "write_signals.h"

#include <cstdio>

int main(int argc, char** argv)
{
    ignoreWriteSignals();
    return runChecker(argc, argv, stdout, stderr);
}
