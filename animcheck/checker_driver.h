// The checker's run: animcheck [--no-files] [--require-current] [--format=FORMAT] [--fix] [PATH].
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Checks the source list that `args` (the program's name left out) names,
// DefI.txt by default, and prints the findings on `out`, usage and failures
// on `err`. Returns the exit status: 0 no finding but notes, 1 warnings or
// errors, 2 a bad command line, a list that cannot be read, or help, a
// version or findings that could not be written to `out`.
int runChecker(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
