// The answers typed on standard input, read as a formatted read would read
// them, but with no limit on their length and room to give back what a
// failed number read looked at.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A character stream and the characters given back to it, last first.
struct ConsoleInput {
    std::FILE* stream;
    std::string givenBack;
};

// Skips white space and reads the next whitespace-delimited token, of any
// length; the white space after it stays unread. As a C string holds it, its
// text ends at a NUL byte: the rest of the token is read and dropped, in
// constant memory however long it is. Empty at end of input.
std::string readToken(ConsoleInput& input);

// Reads a signed decimal integer after any white space, saturated to the
// signed 32-bit range. When no digit follows the optional sign, reads
// nothing, not even the sign, and returns `otherwise`.
std::int32_t readInteger(ConsoleInput& input, std::int32_t otherwise);

// Reads one character (a CR LF pair as one '\n'); EOF at end of input.
int readCharacter(ConsoleInput& input);
