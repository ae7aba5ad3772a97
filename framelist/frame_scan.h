// framelist --scan: a whole source list written from the frame files on disk.
#pragma once

#include "checked_output.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Writes on `out` a source list of the frame files at `paths` (see
// findFrameFiles): each run of them (groupFrameRuns) under the header
// "#NAME NUMBER" (NAME from nameAnimations, NUMBER as given), its files one
// a line, an empty line between runs: the names' bytes as they are, but on
// a terminal, where they are shown as controlEscapedText shows them. Each file left out (or each
// reason shared by a folder's files, none of them taken: see findFrameFiles) is a warning on
// `err`. `reading` holds the path being searched. Returns 0; 1 when a file
// was left out or none was found ("PROGRAM: no frame file found" on `err`);
// 2 when a path or folder could not be read: its message on `err`, and no
// list written.
int scanFrames(std::string_view program, const std::vector<std::string>& paths, std::string_view number,
               CheckedOutput& out, std::FILE* err, std::string& reading);
