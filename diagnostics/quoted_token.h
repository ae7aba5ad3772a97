// Tokens of a file quoted in a message, so that a message is one line of
// ASCII whatever the file holds.
#pragma once

#include <string>
#include <string_view>

// Returns `token` between double quotes, each byte below 0x20, 0x7F and each
// byte above 0x7F written as \xNN (two lowercase hex digits).
std::string quotedToken(std::string_view token);
