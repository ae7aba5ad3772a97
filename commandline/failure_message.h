// The one form of the programs' failure messages:
// PROGRAM: cannot VERB "PATH": REASON.
#pragma once

#include <string>
#include <string_view>

// The system's reason for the error number `error` (an errno value), as
// strerror gives it; an input/output error's reason when `error` is 0.
std::string systemReason(int error);

// Returns "PROGRAM: cannot VERB "PATH": REASON" and a line break, with PATH
// quoted by quotedText and REASON the system's for `error`.
std::string cannotMessage(std::string_view program, std::string_view verb, std::string_view path, int error);
