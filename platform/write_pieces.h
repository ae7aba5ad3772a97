// Writing many pieces of memory to a stream in few system calls.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

// Writes `count` pieces to `stream`, in order, after what the stream already
// holds: on POSIX systems, straight from where they are, many to a call (a
// stream with no file descriptor, such as one in memory, is written
// through); on Windows, through the stream, which turns each "\n" into
// CR LF in text mode. Returns false when a write failed.
bool writePieces(std::FILE* stream, const std::string_view* pieces, std::size_t count);
