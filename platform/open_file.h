// A file opened with std::fopen, closed when its guard goes.
#pragma once

#include <cstdio>

// The stream, or null when it could not be opened; closed on destruction,
// any failure of the close left unsaid (the file was only read).
struct OpenFile {
    std::FILE* stream = nullptr;
    ~OpenFile()
    {
        if (stream)
            std::fclose(stream);
    }
};
