// The strict reader of the definition file.
#pragma once

#include "definition.h"

#include <string_view>

// Reads the bytes of a definition file: "SPRITES n", the frame names one a
// line, then the "ANIM name first last number" lines; empty lines are
// skipped, LF and CRLF line breaks read alike and a leading UTF-8 byte order
// mark is skipped. Returns true and fills `definition` when the file follows
// the format. Returns false and fills `error` with the first place where it
// does not: no SPRITES line, a frame name holding a blank or after the ANIM
// lines, a malformed ANIM line, a count that does not match the names, or a
// range outside them.
bool readDefinition(std::string_view bytes, Definition& definition, DefinitionError& error);
