// The animation table: everything the compiler learns from a source list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One animation: a header of the source list and the frames that follow it,
// which hold the global indices first through last (last is first - 1 when
// no frame follows the header). The frame names themselves stay in the
// source list, in order, where the writer reads them again.
struct AnimRecord {
    std::string name;       // the header's name, without its leading '#'; may be empty
    std::size_t offset = 0; // where its header begins in the list
    std::int64_t first = 0; // global index of the animation's first frame
    std::int64_t last = -1; // global index of its last frame
    float value = 0.0f;     // the number after the header; 0 when there is none
};

// A whole source list.
struct AnimTable {
    std::vector<AnimRecord> records; // one per header, in order of appearance
    std::int64_t spriteCount = 0;    // number of frame names over all animations

    bool unreadable = false;          // the list could not be read to its end
    // A frame name met before the first header, which leaves the table
    // unwritable; the reading stopped there, unless it was to read on past
    // the stray frames (the first one is then the one recorded).
    std::string strayFrame;            // its name
    std::int64_t strayFrameLine = 0;   // its line, counted from 1; 0 when there is none
    std::int64_t strayFrameColumn = 0; // its column in bytes, counted from 1
    std::size_t strayFrameOffset = 0;  // where its token begins in the list
};
