// Tokens of a file quoted in a message, so that a message is one line of
// printable text whatever the file holds.
#pragma once

#include <string>
#include <string_view>

// Returns `token` between double quotes as quotedText quotes any text,
// shown as appendPrintable shows it:
// valid UTF-8 as typed, control characters, bidirectional controls, line
// separators and invalid bytes as \xNN (two lowercase hex digits).
std::string quotedToken(std::string_view token);
