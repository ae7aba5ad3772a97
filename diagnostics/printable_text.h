// Text from a file or the command line shown in a message, so that it can
// never act on the terminal.
#pragma once

#include <string>
#include <string_view>

// Returns `text` with each control byte (below 0x20, and 0x7F) written as
// \xNN (two lowercase hex digits) and every other byte as it is, so that
// printable names, UTF-8 ones included, read as typed.
std::string printableText(std::string_view text);

// Returns printableText(`text`) between double quotes: how a message shows a
// path or an argument.
std::string quotedText(std::string_view text);
