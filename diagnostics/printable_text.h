// Text from a file or the command line shown in a message, so that it can
// never act on the terminal, break the message's line or reorder it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends `text` to `shown` as it reads: each valid UTF-8 character as it
// is, and as \xNN (two lowercase hex digits), byte by byte, each control
// character (C0, DEL and C1), each bidirectional embedding, override or
// isolate (U+202A to U+202E, U+2066 to U+2069), the line and paragraph
// separators (U+2028, U+2029) and each byte of an invalid, overlong or
// truncated sequence, a surrogate or a code point beyond U+10FFFF.
void appendPrintable(std::string& shown, std::string_view text);

// Appends each byte of `bytes` to `shown` as \xNN (two lowercase hex
// digits): how appendPrintable shows a byte it escapes.
void appendEscapedBytes(std::string& shown, std::string_view bytes);

// Returns the length of the longest start of `text` that appendPrintable
// shows as it is: text.size() when `text` holds nothing it escapes.
std::size_t shownAsTypedLength(std::string_view text);

// Returns `text` as appendPrintable shows it.
std::string printableText(std::string_view text);

// Appends `text` to `shown` between double quotes, shown as appendPrintable
// shows it: how a message shows a path, an argument or a token of a file.
void appendQuoted(std::string& shown, std::string_view text);

// Returns `text` as appendQuoted shows it.
std::string quotedText(std::string_view text);
