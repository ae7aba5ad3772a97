// What tells that a file's content changed while it was open: its size and
// the time of its last change.
#pragma once

#include <cstdint>
#include <cstdio>

// The size and last modification time of an open file.
struct FileStamp {
    bool known = false;        // the system told them
    std::uint64_t size = 0;
    std::int64_t modified = 0; // in the system's own unit and epoch
};

// The stamp of the file open as `stream`; not known when the system cannot
// tell it (a stream with no file behind it).
FileStamp stampOf(std::FILE* stream);

// Whether two stamps of one file show it unchanged: equal, or both unknown,
// as nothing then tells a change.
bool sameStamp(const FileStamp& before, const FileStamp& after);
