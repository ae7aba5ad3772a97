// Writes the definition file: the "SPRITES" count, the frame names grouped by
// animation, one empty line after each group, and one "ANIM" line per animation.
#pragma once

#include "anim_table.h"

#include <cstdio>

// Writes `table` to `out` (without closing it), each "\n" as the stream's line
// break. A write error stops the writing and leaves ferror(out) set.
void writeDefinitionFile(std::FILE* out, const AnimTable& table);
