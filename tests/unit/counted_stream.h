// A stream whose writes a test counts and makes fail, as a full disk or a
// closed pipe makes them fail.
#pragma once

#include <cstdio>
#include <string>

// What a counted stream was given.
struct CountedWrites {
    int accepted = 0;  // calls that succeed; every later call fails
    int calls = 0;     // write calls made, failed ones included
    std::string bytes; // what the accepted calls wrote
};

#if defined(__GLIBC__)

#include <cerrno>
#include <sys/types.h>

// Writes through to `writes`; fails with ENOSPC once `accepted` calls were made.
inline ssize_t writeCounted(void* cookie, const char* data, std::size_t size)
{
    CountedWrites& writes = *static_cast<CountedWrites*>(cookie);
    if (writes.calls++ >= writes.accepted) {
        errno = ENOSPC;
        return 0;
    }
    writes.bytes.append(data, size);
    return static_cast<ssize_t>(size);
}

// Opens a stream that writes to `writes`: unbuffered, each write of the
// stream one call, or through the C library's usual buffer. nullptr where
// the C library makes no such stream.
inline std::FILE* openCountedStream(CountedWrites& writes, bool buffered = false)
{
    std::FILE* stream = fopencookie(&writes, "w", {nullptr, writeCounted, nullptr, nullptr});
    if (stream && !buffered)
        std::setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

#else

inline std::FILE* openCountedStream(CountedWrites&, bool = false) { return nullptr; }

#endif
