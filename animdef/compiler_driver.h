// The compiler's run, from "DefI.txt" in the working directory to "Def.txt".
#pragma once

// Reads the source list, then writes the definition file. On a failure
// prints its message on standard output, waits for a key and leaves
// "Def.txt" as the failure found it. Returns the exit status: always 0.
int runCompiler();
