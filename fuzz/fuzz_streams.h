// The fuzz targets' streams: the input bytes to read, the output to capture.
#pragma once

#include "fuzz_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Opens `data` for reading (an empty input as /dev/null, which fmemopen refuses).
inline std::FILE* openBytes(const std::uint8_t* data, std::size_t size)
{
    std::FILE* in = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r") : std::fopen("/dev/null", "r");
    require(in != nullptr, "the input opens");
    return in;
}

// Runs `write` on a stream in memory and returns every byte it wrote.
template <class Write>
std::string captured(Write write)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&bytes, &size);
    require(out != nullptr, "the output opens");
    write(out);
    require(!std::ferror(out) && std::fclose(out) == 0, "memory writes");
    std::string written(bytes, size);
    std::free(bytes);
    return written;
}
