// Reads a source list: '#' headers, each followed by a number, and the frame
// names of each header's animation, all separated by whitespace.
#pragma once

#include "anim_table.h"
#include "source_blocks.h"
#include "source_cursor.h"
#include "source_place.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A run of frame names in a block, and the record of the animation it
// belongs to.
struct BlockNames {
    NameRun run;
    std::size_t animation = 0;
};

// The reading of a list, block after block: the table so far, and where the
// frame names of the block read last stand.
struct SourceReading {
    AnimTable table;
    std::vector<BlockNames> names; // the last block's runs of names, in order
    bool afterHeader = false;      // the last block ended after a header, before its number
    bool pastStrayFrames = false;  // frame names before the first header are left out, the reading goes on
    PlaceCounter places;           // the lines counted through the blocks, until the first header
};

// Reads `block`, which starts at byte `offset` of the list and ends between
// tokens, into the table, and lists in `names` the runs of frame names it
// holds. Returns false once the reading must stop: a frame name before the
// first header, recorded as the table's `strayFrame` (with pastStrayFrames,
// the first one is recorded and the reading goes on without them).
bool readSourceBlock(SourceReading& reading, std::string_view block, std::size_t offset);

// Reads the list block after block and builds its table; the names are
// counted, not kept. A read error sets `unreadable`.
AnimTable readSourceList(SourceBlocks& blocks);

// The table of a list held in memory. With `pastStrayFrames`, the frame
// names before the first header are left out (the first is still recorded
// as the stray frame) and the whole list is read: the table of all that
// follows them, for a check that goes on where the compiler refuses.
AnimTable readSourceList(std::string_view text, bool pastStrayFrames = false);
