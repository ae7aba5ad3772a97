// Streams that carry bytes as they are: no line break turned into another.
#pragma once

#include <cstdio>

// Makes `stream`, open for writing, write its bytes as given (on Windows,
// no LF written as CR LF; elsewhere streams already do). Returns false when
// the mode cannot be changed.
bool writeBytesAsGiven(std::FILE* stream);

// Makes `stream`, open for reading, read its bytes as they come (on
// Windows, no CR LF read as LF and no Ctrl-Z read as the end; elsewhere
// streams already do). Returns false when the mode cannot be changed.
bool readBytesAsGiven(std::FILE* stream);
