// Writes the definition file: the "SPRITES" count, the frame names grouped by
// animation, one empty line after each group, and one "ANIM" line per animation.
#pragma once

#include "anim_table.h"

#include <cstdio>
#include <string>

// Writes `table` to `out` (without closing it), each "\n" as the stream's line
// break, through large blocks. A write error stops the writing and leaves
// ferror(out) set.
void writeDefinitionFile(std::FILE* out, const AnimTable& table);

// The bytes writeDefinitionFile writes, with "\n" line breaks.
std::string definitionFileText(const AnimTable& table);
