// framelist with arguments, a build step's form of the lister:
//   framelist [--start N] [--width W] PREFIX LAST EXTENSION
//   framelist --scan [--number VALUE] PATH...
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Runs the command line `args` (the program's name left out, one argument
// at least): prints the numbered names, or with --scan a source list, on
// `out`, help and the version on `out`, usage errors and failures on `err`.
// Never waits. Returns the exit status: 0 done; 1 --scan left out a file or
// found none; 2 a usage error, a path --scan cannot read, or an output that
// could not be written.
int runFrameCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
