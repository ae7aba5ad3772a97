// The animation table: everything the compiler learns from a source list.
#pragma once

#include "source_text.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One animation: a header of the source list and the frames that follow it.
// Its frames are the table's frameNames[first] through frameNames[last];
// last is first - 1 when no frame follows the header.
struct AnimRecord {
    std::string_view name;  // the header token without its leading '#'; may be empty
    std::int64_t first = 0; // global index of the animation's first frame
    std::int64_t last = -1; // global index of its last frame
    float value = 0.0f;     // the number after the header; 0 when there is none
};

// A whole source list. The names are views into `text`, which the table
// owns; they stay valid as long as the table lives, moves included.
struct AnimTable {
    SourceText text;                         // the source list's bytes, as read
    std::vector<AnimRecord> records;         // one per header, in order of appearance
    std::vector<std::string_view> frameNames; // every frame name, by global index
    std::int64_t animCount = 0;              // number of headers, equal to records.size()
    std::int64_t spriteCount = 0;            // number of frame names, equal to frameNames.size()

    // Why the table cannot be written; the reading stopped at the fault.
    bool unreadable = false;           // the source list could not be read to its end
    std::string_view strayFrame;       // a frame name met before the first header...
    std::int64_t strayFrameLine = 0;   // ...and its line, counted from 1; 0 when there is none
};
