// The signals of every program, set up once at its start.
#pragma once

// Sets up the program's signals: a write that fails (a reader that closed
// its end, a file size limit) is then an error the program handles and
// reports, never the end of the program. Call first thing in main.
void setUpProgramSignals();
