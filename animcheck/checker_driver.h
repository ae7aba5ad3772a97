// The checker's run: animcheck [--no-files] [PATH].
#pragma once

#include <cstdio>

// Checks the source list that `argv` names (DefI.txt by default) and prints
// the findings on `out`, usage and failures on `err`. Returns the exit
// status: 0 no finding, 1 findings, 2 a bad command line or a list that
// cannot be read.
int runChecker(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
