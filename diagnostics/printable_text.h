// Text from a file or the command line shown in a message, so that it can
// never act on the terminal, break the message's line or reorder it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends `text` to `shown` as it reads: each valid UTF-8 character as it
// is, and as \xNN (two lowercase hex digits), byte by byte, each control
// character (C0, DEL and C1), each bidirectional mark, embedding, override
// or isolate (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069),
// the line and paragraph separators (U+2028, U+2029), the characters of no
// width (U+200B to U+200D, U+2060 to U+2064, U+FEFF) and each byte of an
// invalid, overlong or truncated sequence, a surrogate or a code point
// beyond U+10FFFF. A backslash before an 'x', another backslash or a
// character shown escaped is shown doubled, so that what is shown reads
// back to `text` alone: "\\" is a backslash, "\xNN" a byte, any other
// backslash itself.
void appendPrintable(std::string& shown, std::string_view text);

// The length of the valid UTF-8 sequence at text[at] (1 for an ASCII
// byte), 0 when the bytes there are none; `escaped` tells whether
// appendPrintable shows that character escaped.
std::size_t utf8CharacterAt(std::string_view text, std::size_t at, bool& escaped);

// Appends each byte of `bytes` to `shown` as \xNN (two lowercase hex
// digits): how appendPrintable shows a byte it escapes.
void appendEscapedBytes(std::string& shown, std::string_view bytes);

// Returns the length of the longest start of `text` whose characters
// appendPrintable shows as they are (a backslash counts as one, though it
// may be shown doubled): text.size() when `text` holds nothing it escapes,
// as a message it printed holds nothing.
std::size_t shownAsTypedLength(std::string_view text);

// Returns `text` as appendPrintable shows it.
std::string printableText(std::string_view text);

// The longest text a message quotes whole: any path the system looks up.
inline constexpr std::size_t quotedWholeLength = 4096;

// How much of a longer text a message quotes.
inline constexpr std::size_t quotedStartLength = 256;

// How much of `text` a message quotes: all of it up to quotedWholeLength
// bytes, else its first quotedStartLength bytes, cut before a character
// rather than inside one.
std::size_t quotedLength(std::string_view text);

// Appends `text` to `shown` between double quotes, shown as appendPrintable
// shows it: how a message shows a path, an argument or a token of a file.
// A text longer than quotedWholeLength is cut after its first
// quotedStartLength bytes (before a character rather than inside one) and
// followed by its length: "abc..." (52,428,800 bytes), so that a message
// stays a line of its own size whatever the token.
void appendQuoted(std::string& shown, std::string_view text);

// Returns `text` as appendQuoted shows it.
std::string quotedText(std::string_view text);
