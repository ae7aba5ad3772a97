// The animpreview command: its arguments, its messages and its exit status.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Runs `animpreview [-o PAGE] [DEFINITION]` with `args` (the program's name
// left out): reads the definition file and writes its preview page, help
// and version to `out`, findings and failures to `err`. Returns the exit
// status: 0 when the page is written and every frame file was found, 1 when
// it is written but some frame files are missing (one warning each), 2 when
// nothing is written (bad arguments, a definition file that cannot be read
// or does not follow the format, a page that cannot be written).
int runPreview(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
