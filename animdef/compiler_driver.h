// The compiler's run, from a source list to its definition file.
#pragma once

#include <cstdint>
#include <string>

// What stopped a compilation.
enum class CompileFailure {
    none,                 // the definition file is written
    listUnreadable,       // the list cannot be opened or read (the memory ran out included)
    listChanged,          // the list did not read the same the second time
    strayFrame,           // the list holds a frame name before its first header
    listIsDefinition,     // the definition file is the list itself, under a second name: nothing is read or written
    definitionUnwritable, // the definition file cannot be created, written or put in place
};

// How a compilation ended.
struct CompileOutcome {
    CompileFailure failure = CompileFailure::none;
    int error = 0;                // for listUnreadable and definitionUnwritable: the errno value, 0 when unknown
    std::string strayFrame;       // for strayFrame: the name...
    std::int64_t strayLine = 0;   // ...its line, counted from 1...
    std::int64_t strayColumn = 0; // ...and its column in bytes, counted from 1
};

// Reads the source list at `listPath`, then replaces the definition file at
// `definitionPath` whole (written in place where it must be, after the
// whole list is read and accepted). A definition file that is the list
// itself, by a link or a second name, is refused before either is opened.
// On a failure the definition file is left as the failure found it, and no
// temporary file is left.
CompileOutcome compileSourceList(const std::string& listPath, const std::string& definitionPath);

// The run without arguments: compiles "DefI.txt" of the working directory
// into "Def.txt". On a failure prints its French message on standard
// output and waits for a key. Returns the exit status: always 0.
int runCompiler();
