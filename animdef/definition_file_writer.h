// Writes the definition file: the "SPRITES" count, the frame names grouped by
// animation, one empty line after each group, and one "ANIM" line per animation.
#pragma once

#include "anim_table.h"
#include "source_blocks.h"

#include <cstdio>
#include <string>
#include <string_view>

// How the writing of a definition file ended.
enum class WriteOutcome {
    written,       // every byte is written
    sourceChanged, // the source list could not be read again as it read the first time
    outputFailed,  // a write failed
};

// Writes `table` to `out` (without closing it), each "\n" as the platform's
// line break, reading the names again from `source`, which the table was
// read from, at its start. Writes in large batches that take runs of names
// straight from the blocks read. Stops at the first failure.
WriteOutcome writeDefinitionFile(std::FILE* out, const AnimTable& table, SourceBlocks& source);

// The bytes writeDefinitionFile writes for `table`, read from `text`, with
// "\n" line breaks.
std::string definitionFileText(const AnimTable& table, std::string_view text);
