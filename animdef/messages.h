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

// A frame name stands before the first header, on `line` (counted from 1);
// its control bytes are shown as \xNN, its other bytes as they are, never
// converted.
std::string strayFrameError(std::int64_t line, std::string_view name);
