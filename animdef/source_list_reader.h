// Reads a source list: '#' headers, each followed by a number, and the frame
// names of each header's animation, all separated by whitespace.
#pragma once

#include "anim_table.h"
#include "source_blocks.h"

#include <string_view>

// Reads the list block after block and builds its table; the names are
// counted, not kept. Reading stops at a frame name that comes before the
// first header, recorded as `strayFrame`. A read error sets `unreadable`.
AnimTable readSourceList(SourceBlocks& blocks);

// The table of a list held in memory.
AnimTable readSourceList(std::string_view text);
