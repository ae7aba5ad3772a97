// The one form of the programs' own messages on standard error,
// "PROGRAM: TEXT", and of their failures: PROGRAM: cannot VERB "PATH": REASON.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The system's reason for the error number `error` (an errno value), as
// strerror gives it; an input/output error's reason when `error` is 0.
std::string systemReason(int error);

// Returns "PROGRAM: TEXT" and a line break.
std::string programMessage(std::string_view program, std::string_view text);

// Returns "cannot VERB "PATH": REASON", with PATH quoted by quotedText: the
// text of a failure, for a message that names its program later.
std::string cannotText(std::string_view verb, std::string_view path, std::string_view reason);

// Returns "PROGRAM: cannot VERB "PATH": REASON" and a line break, with PATH
// quoted by quotedText and REASON the system's for `error`.
std::string cannotMessage(std::string_view program, std::string_view verb, std::string_view path, int error);

// The same message with the reason `reason` as given (one the system worded
// otherwise, as a std::error_code's).
std::string cannotMessage(std::string_view program, std::string_view verb, std::string_view path,
                          std::string_view reason);

// Returns "PROGRAM: cannot VERB STREAM: REASON" and a line break, for the
// standard stream named `stream` ("standard input"), with REASON the
// system's for `error`.
std::string cannotStreamMessage(std::string_view program, std::string_view verb, std::string_view stream, int error);

// Writes the message `text` as it is on `stream` (standard error, mostly);
// a write that fails leaves nothing more to tell.
void writeMessage(std::FILE* stream, std::string_view text);
