// A file's bytes exactly as they stand on disk, for the programs that must
// keep or tell every byte (no line break turned into another on Windows).
#pragma once

#include <string>

// Reads the file at `path` whole, in binary, appending its bytes to `bytes`.
// Returns 0, or the errno of the call that failed when it cannot be opened
// or read.
int readFileBytes(const std::string& path, std::string& bytes);
