// The run of a program's modern mode, from its arguments to its exit status.
#pragma once

#include "checked_output.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Runs `body` on the program's standard output `out`, checked as
// finishOutput checks it, and returns its status. Should the memory run out
// inside it, the run ends there with "PROGRAM: cannot read "PATH": REASON"
// (ENOMEM's reason) on `err` and status 2, PATH being what `reading` holds
// by then: the file the program was reading.
int runProgram(std::string_view program, std::FILE* out, std::FILE* err, const std::string& reading,
               const std::function<int(CheckedOutput&)>& body);
