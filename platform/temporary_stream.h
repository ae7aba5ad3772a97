// A stream on an anonymous temporary file, for bytes that must be read again
// but cannot be read again where they came from.
#pragma once

#include <cstdio>

// Opens a new temporary file for reading and writing in binary mode; the
// system removes it when the stream is closed or the program ends. Returns
// nullptr, with errno set, when none can be made.
std::FILE* openTemporaryStream();
