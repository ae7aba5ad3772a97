// What the compiler tells the user without arguments, in French: spelt here
// in Windows-1252 bytes, written in the bytes the locale reads (messageText).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The source list cannot be opened or read.
std::string sourceListError();

// The definition file cannot be opened, written or closed.
std::string definitionFileError();

// Def.txt is DefI.txt itself, by a link or a second name: neither is written.
std::string listIsDefinitionError();

// Def.txt is a file that does not read as a definition file: it is kept.
std::string foreignDefinitionError();

// A frame name stands before the first header, on `line` (counted from 1);
// its control bytes are shown as \xNN, its other bytes as they are, never
// converted (controlEscapedText); a name longer than any path is cut as a
// quoted token is (quotedLength), "..." and its length in bytes after it.
std::string strayFrameError(std::int64_t line, std::string_view name);
