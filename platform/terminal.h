// Whether a stream is the reader's own terminal or console.
#pragma once

#include <cstdio>

// Whether `stream` writes to a terminal (a console on Windows), where what
// is written is shown, not kept; false for a file, a pipe, a device, or
// when it cannot be told.
bool isTerminal(std::FILE* stream);
