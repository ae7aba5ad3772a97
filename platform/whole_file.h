// A file's bytes, read whole and held for the run, as a text-mode read
// gives them (on Windows: CR LF as LF, and the text ends at a Ctrl-Z).
#pragma once

#include <cstddef>

// The bytes of a file.
struct WholeFile {
    char* data = nullptr;  // the bytes; null before a load and after a release
    std::size_t size = 0;  // how many
    std::size_t room = 0;  // the bytes held for them
    bool mapped = false;   // the bytes are the file's own, mapped read-only
};

// Reads the file at `path` whole into `file`. Returns 0, or the system's
// error code (errno) when the file cannot be opened or read; a folder
// cannot be read. On POSIX systems a regular file is mapped rather than
// copied (were another program to cut it short meanwhile, reading past its
// new end would end this one with SIGBUS); anything else is read into
// memory taken in huge pages where the system has them, so that filling it
// costs few page faults.
int loadWholeFile(const char* path, WholeFile& file);

// Gives the memory back.
void releaseWholeFile(WholeFile& file);
