// The compiler's modern mode: animdef [-o DEFINITION] [LIST], a build step.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Runs animdef with `args` (the program's name left out, at least one):
// compiles the source list LIST (DefI.txt by default) into DEFINITION
// (Def.txt in LIST's folder by default), help and version on `out`,
// failures on `err` in English, naming the files given; it never waits.
// Returns the exit status: 0 when the definition file is written, 1 when
// nothing is written (the list refused, unreadable or the definition file
// itself, a definition file that cannot be written), 2 for a usage error or
// help or a version that cannot be written.
int runCompileCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
