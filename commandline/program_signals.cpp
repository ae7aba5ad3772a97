/*
 * Passes the start-up signal handling on to ignoreWriteSignals.
 */
#include "program_signals.h"

#include "write_signals.h"

void setUpProgramSignals()
{
    ignoreWriteSignals();
}
