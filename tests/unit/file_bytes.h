// Reading back what a test wrote to a temporary file.
#pragma once

#include <cstdio>
#include <string>

// Rewinds `file`, returns every byte it holds and closes it.
inline std::string bytesOfFile(std::FILE* file)
{
    std::rewind(file);
    std::string bytes;
    for (int c; (c = std::getc(file)) != EOF;)
        bytes += static_cast<char>(c);
    std::fclose(file);
    return bytes;
}
