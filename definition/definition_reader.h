// The strict reader of the definition file.
#pragma once

#include "definition.h"

#include <cstddef>
#include <string_view>

// How many bytes at the start of a file tell whether it is a definition file.
inline constexpr std::size_t definitionHeadReach = 1024;

// Whether `head`, the first bytes of a file (the whole file when it is
// shorter than definitionHeadReach), opens as a definition file: empty, or
// its first line that is not empty, after a byte order mark, is
// "SPRITES n" with n in decimal digits, whole or cut where the head ends.
// Anything else (a script, a text, a file of empty lines) is not one.
bool opensAsDefinition(std::string_view head);

// Reads the bytes of a definition file: "SPRITES n", the frame names one a
// line, then the "ANIM name first last number" lines; empty lines are
// skipped, LF and CRLF line breaks read alike and a leading UTF-8 byte order
// mark is skipped. Returns true and fills `definition` when the file follows
// the format. Returns false and fills `error` with the first place where it
// does not: no SPRITES line, a frame name holding a blank or after the ANIM
// lines, a malformed ANIM line, a count that does not match the names, or a
// range outside them.
bool readDefinition(std::string_view bytes, Definition& definition, DefinitionError& error);
