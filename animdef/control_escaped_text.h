// A name from the list shown in a French message, whose bytes are printed
// in a single-byte code page (Windows-1252), where every byte above 0x7F is
// a letter.
#pragma once

#include <string>
#include <string_view>

// Returns `text` with only its control bytes (below 0x20, and 0x7F) written
// as \xNN and every other byte as it is, never converted.
std::string controlEscapedText(std::string_view text);
