// animcheck --lsp: the checker as a language server, speaking the Language
// Server Protocol over a pair of byte streams.
#pragma once

#include "checked_output.h"

#include <cstdio>

// Serves the client at the other end of `in` and `out` until it sends
// "exit" or its input ends, publishing the findings of each list it opens
// as it is typed; logs go to `err`, `out` carries the protocol alone.
// Returns the exit status: 0 after a "shutdown" request, 1 without one.
// Every fault of the input gets the protocol's answer, and the server goes
// on; a write to `out` that fails ends it (finishOutput then reports it).
int serveLanguageClient(std::FILE* in, CheckedOutput& out, std::FILE* err);
