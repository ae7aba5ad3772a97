// The signals a failing write raises on POSIX systems.
#pragma once

// Ignores SIGPIPE (a reader that closed its end) and SIGXFSZ (a file size
// limit), so that such a write fails with an error the program handles
// instead of ending the program. Does nothing on Windows.
void ignoreWriteSignals();
