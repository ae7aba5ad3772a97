/*
 * Asks the system about the stream's descriptor, answering false for a null stream.
 */
#include "terminal.h"

#ifdef _WIN32

#include <io.h>

bool isTerminal(std::FILE* stream)
{
    return stream && _isatty(_fileno(stream)) != 0;
}

#else

#include <unistd.h>

bool isTerminal(std::FILE* stream)
{
    return stream && isatty(fileno(stream)) == 1;
}

#endif
