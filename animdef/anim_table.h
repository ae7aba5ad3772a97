// The animation table: everything the compiler learns from a source list.
#pragma once

#include "source_cursor.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One animation: a header of the source list and the frames that follow it,
// which hold the global indices first through last (last is first - 1 when
// no frame follows the header). The names stay in the source list's text,
// where `frames` finds them.
struct AnimRecord {
    std::string_view name;  // the header's name, without its leading '#'; may be empty
    std::int64_t first = 0; // global index of the animation's first frame
    std::int64_t last = -1; // global index of its last frame
    float value = 0.0f;     // the number after the header; 0 when there is none
    FrameRun frames;        // where its frame names stand in the text
};

// A whole source list. The names are views into `text`, which must outlive
// the table.
struct AnimTable {
    std::string_view text;           // the source list, as read
    std::vector<AnimRecord> records; // one per header, in order of appearance
    std::int64_t animCount = 0;      // number of headers, equal to records.size()
    std::int64_t spriteCount = 0;    // number of frame names over all animations

    // A frame name met before the first header, which leaves the table
    // unwritable; the reading stopped there.
    std::string_view strayFrame;     // its name
    std::int64_t strayFrameLine = 0; // its line, counted from 1; 0 when there is none
    std::size_t strayFrameOffset = 0; // where its token begins in the text
};
