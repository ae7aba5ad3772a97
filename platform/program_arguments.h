// The arguments a program is given, as the program holds names.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's own name. On Windows they are read from
// the wide command line, split as the C runtime splits the narrow one
// (splitCommandLine), whatever the ANSI code page, in UTF-8 (an unpaired surrogate written as
// U+FFFD); elsewhere they are `argv`'s bytes. A wide command line that
// cannot be split, or splits into another count, leaves `argv` as it is.
std::vector<std::string> programArguments(int argc, char** argv);
