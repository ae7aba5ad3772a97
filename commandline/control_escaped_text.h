// A name shown as the reader's terminal or console takes it: its bytes
// printed as they are, never converted, but for what would act on the
// terminal: in the single-byte code page (Windows-1252) where the reader
// takes every byte above 0x7F for a letter, or as UTF-8 elsewhere.
#pragma once

#include <string>
#include <string_view>

// Returns `text` with its control bytes (below 0x20, and 0x7F) written as
// \xNN and every other byte as it is, never converted. Where bytes above
// 0x7F are no letters to the reader (highBytesAreLetters), also written as
// \xNN: each byte of a UTF-8 character that a message shows escaped (a C1
// control, a bidirectional control, a separator, a character of no width;
// see appendPrintable), and each lone byte from 0x80 to 0x9F outside a
// UTF-8 character. A byte of Windows-1252 letters (0xA0 and above) stays.
std::string controlEscapedText(std::string_view text);
