// Writes the definition file: the "SPRITES" count, the frame names grouped by
// animation, one empty line after each group, and one "ANIM" line per animation.
#pragma once

#include "anim_table.h"

#include <cstdio>
#include <string>

// Writes `table` to `out` (without closing it), each "\n" as the platform's
// line break, in large batches that take runs of names straight from the
// source text. Returns false, and stops writing, at the first failed write.
bool writeDefinitionFile(std::FILE* out, const AnimTable& table);

// The bytes writeDefinitionFile writes, with "\n" line breaks.
std::string definitionFileText(const AnimTable& table);
