// Writes the definition file: the "SPRITES" count, the frame names grouped by
// animation, one empty line after each group, and one "ANIM" line per animation.
#pragma once

#include "anim_table.h"
#include "source_blocks.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// How the writing of a definition file ended.
enum class WriteOutcome {
    written,       // every byte is written
    listRefused,   // the source list cannot be read, or holds a frame before its first header
    countMissed,   // the frame count did not have the width left for it: write the file again
    sourceChanged, // the source list could not be read again as it read the first time
    outputFailed,  // a write failed
};

// Writes `table` to `out` (without closing it), each "\n" as the platform's
// line break, reading the names again from `source`, which the table was
// read from, at its start. Writes in large batches that take runs of names
// straight from the blocks read. Stops at the first failure.
WriteOutcome writeDefinitionFile(std::FILE* out, const AnimTable& table, SourceBlocks& source);

// Reads the list from `source` (at its start) into `table` and writes its
// definition file to `out` in the same reading. The count line comes first
// but the count is known only at the end: the line is written as wide as
// the first block's names spread over `listSize` bytes say (0: unknown),
// and filled in once the list is read. Returns `outputFailed` as soon as a
// write fails (the reading stops there, and `table` holds only what was
// read), `listRefused` when the table tells that the list cannot be read or
// is refused, `countMissed` when the count had another width (the file is
// then to be written anew with writeDefinitionFile, from a second reading),
// and otherwise `written`.
WriteOutcome readAndWriteDefinitionFile(std::FILE* out, SourceBlocks& source, AnimTable& table,
                                        std::uintmax_t listSize);

// The bytes writeDefinitionFile writes for `table`, read from `text`, with
// "\n" line breaks.
std::string definitionFileText(const AnimTable& table, std::string_view text);

// The ANIM line written for `record`, without its line break: "ANIM name
// first last number".
std::string animationLineText(const AnimRecord& record);
