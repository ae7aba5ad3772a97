// A file's bytes read whole, or up to a limit, into memory that their
// holder owns and gives back when it goes.
#pragma once

#include <cstddef>
#include <string_view>

// How the bytes are read.
enum class FileMode {
    binary, // every byte as it stands on disk
    text,   // as a text-mode read gives them (on Windows: CR LF as LF, and the text ends at a Ctrl-Z)
};

// The bytes of a file, held in memory of the program's own (taken in huge
// pages where the system has them, so that filling it costs few page
// faults): another program that cuts the file short or rewrites it
// meanwhile changes nothing of what was read. Empty until a reading fills
// it; the memory is given back when the holder goes.
struct FileContents {
    char* data = nullptr;  // the bytes; null while nothing is held
    std::size_t size = 0;  // how many
    std::size_t room = 0;  // the bytes held for them

    FileContents() = default;
    FileContents(const FileContents&) = delete;
    FileContents& operator=(const FileContents&) = delete;
    ~FileContents();

    std::string_view bytes() const { return {data, size}; }
};

// Reads the file at `path` whole into `contents`, replacing what it held.
// Returns 0, or the system's error code (errno) when the file cannot be
// opened or read, ENOMEM when the memory runs out; `contents` is then
// empty. A folder cannot be read.
int readWholeFile(const char* path, FileMode mode, FileContents& contents);

// Reads at most `limit` bytes from the start of the regular file at `path`
// into `contents`, as readWholeFile() reads. Anything but a regular file (a
// FIFO, a device, a folder) is not read, nor left waiting for a writer:
// EINVAL. Returns 0, or the system's error code.
int readRegularFileStart(const char* path, FileMode mode, std::size_t limit, FileContents& contents);
