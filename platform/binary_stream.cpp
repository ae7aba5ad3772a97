/*
 * Switches C streams to binary mode on Windows; elsewhere there is nothing to do.
 */
#include "binary_stream.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

bool writeBytesAsGiven(std::FILE* stream)
{
    // Bytes already buffered go out under the old mode.
    std::fflush(stream);
    return _setmode(_fileno(stream), _O_BINARY) != -1;
}

bool readBytesAsGiven(std::FILE* stream)
{
    return _setmode(_fileno(stream), _O_BINARY) != -1;
}
#else
bool writeBytesAsGiven(std::FILE*)
{
    return true;
}

bool readBytesAsGiven(std::FILE*)
{
    return true;
}
#endif
