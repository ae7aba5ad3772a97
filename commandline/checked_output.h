// A program's standard output, whose writes are checked: help, a version or
// a report that could not be written is a failure, not a success.
#pragma once

#include <cstdio>
#include <string_view>

// The stream a program writes its results to, with the reason of the first
// write to it that failed.
struct CheckedOutput {
    std::FILE* stream = nullptr;
    int error = 0; // the errno of the first failed write; 0 while none failed
};

// Writes `text` to the stream. A failed write is kept in `error`, and once a
// write has failed nothing more is written.
void writeOutput(CheckedOutput& output, std::string_view text);

// Keeps, as the first failed write, the errno of a write to the stream that
// just failed (EIO when the call left errno unset), for a writer that writes
// to the stream itself; a write that failed before stays the one kept.
void noteFailedWrite(CheckedOutput& output);

// Flushes the stream and returns `status`; when a write to it failed, the
// flush included, writes "PROGRAM: cannot write standard output: REASON" on
// `err` and returns 2.
int finishOutput(std::string_view program, CheckedOutput& output, std::FILE* err, int status);
