/*
 * Sets process-wide signal dispositions on POSIX, so one call before writing suffices.
 */
#include "write_signals.h"

#ifdef _WIN32

void ignoreWriteSignals()
{
}

#else

#include <csignal>

void ignoreWriteSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

#endif
