// A file's bytes, read whole and held for the run, as a text-mode read
// gives them (on Windows: CR LF as LF, and the text ends at a Ctrl-Z).
#pragma once

#include <cstddef>

// The bytes of a file.
struct WholeFile {
    char* data = nullptr;  // the bytes; null before a load and after a release
    std::size_t size = 0;  // how many
    std::size_t room = 0;  // the bytes held for them
};

// Reads the file at `path` whole into `file`. Returns 0, or the system's
// error code (errno) when the file cannot be opened or read; a folder
// cannot be read. The bytes are copied into memory of the program's own
// (taken in huge pages where the system has them, so that filling it costs
// few page faults), so that another program that cuts the file short or
// rewrites it meanwhile changes nothing of what was read.
int loadWholeFile(const char* path, WholeFile& file);

// Reads at most `limit` bytes from the start of the regular file at `path`
// into `file`, as loadWholeFile() reads. Anything but a regular file (a
// FIFO, a device, a folder) is not read, nor left waiting for a writer:
// EINVAL. Returns 0, or the system's error code.
int loadRegularFileStart(const char* path, std::size_t limit, WholeFile& file);

// Gives the memory back.
void releaseWholeFile(WholeFile& file);
