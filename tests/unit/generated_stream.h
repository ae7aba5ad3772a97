// A stream that reads bytes made as they are asked for, so that a test can
// feed a reader hundreds of megabytes without holding them. It cannot seek,
// as a pipe cannot.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// One stretch of the stream: `bytes`, `times` over.
struct StreamPiece {
    std::string bytes;
    std::size_t times = 1;
};

// What a generated stream gives, and how far it has got.
struct GeneratedBytes {
    std::vector<StreamPiece> pieces;
    std::size_t piece = 0;    // the piece being read
    std::size_t given = 0;    // the bytes of that piece, all its times, given so far
    std::size_t total = 0;    // the bytes given over all
};

// The size of the whole stream.
inline std::size_t generatedSize(const GeneratedBytes& bytes)
{
    std::size_t size = 0;
    for (const StreamPiece& piece : bytes.pieces)
        size += piece.bytes.size() * piece.times;
    return size;
}

#if defined(__GLIBC__)

#include <sys/types.h>

// Gives the next bytes of the pieces, up to `size`; 0 at their end.
inline ssize_t readGenerated(void* cookie, char* data, std::size_t size)
{
    GeneratedBytes& bytes = *static_cast<GeneratedBytes*>(cookie);
    std::size_t done = 0;
    while (done < size && bytes.piece < bytes.pieces.size()) {
        const StreamPiece& piece = bytes.pieces[bytes.piece];
        std::size_t length = piece.bytes.size() * piece.times;
        if (bytes.given == length) {
            ++bytes.piece;
            bytes.given = 0;
            continue;
        }
        std::size_t at = bytes.given % piece.bytes.size();
        std::size_t count = std::min(size - done, piece.bytes.size() - at);
        piece.bytes.copy(data + done, count, at);
        done += count;
        bytes.given += count;
    }
    bytes.total += done;
    return static_cast<ssize_t>(done);
}

// Opens a stream that reads `bytes`; nullptr where the C library makes no
// such stream.
inline std::FILE* openGeneratedStream(GeneratedBytes& bytes)
{
    return fopencookie(&bytes, "r", {readGenerated, nullptr, nullptr, nullptr});
}

#else

inline std::FILE* openGeneratedStream(GeneratedBytes&) { return nullptr; }

#endif
