// The checks of a source list on its own: what the compiler would make of
// each token, where that is likely not what the author meant.
#pragma once

#include "finding.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// An animation as the checker reads it, to compare with the compiler's table.
struct CheckedAnimation {
    std::string_view name;  // the header's name
    std::size_t offset = 0; // where its header begins
    std::int64_t first = 0; // global index of its first frame
    std::int64_t last = -1; // global index of its last frame; first - 1 when none
    float value = 0.0f;     // its number; 0 when there is none
};

// A frame name and where it stands.
struct FrameUse {
    std::string_view name;
    std::size_t offset = 0;
};

// What the list alone tells.
struct ListCheck {
    std::vector<Finding> findings;
    std::vector<CheckedAnimation> animations;
    std::vector<FrameUse> frames; // every frame name, when asked for
    bool refused = false;         // a frame name before the first header: animdef refuses the list
};

// Reads `text` token by token, as the compiler reads it, and reports a frame
// name before the first header (an error), a header with no number, a
// number that stops inside its token or lies beyond single precision, an
// animation with no frame, an animation name used twice, a token holding a
// NUL byte and numbered frames in text order. Keeps every frame name in
// `frames` when keepFrames is set.
ListCheck checkSourceList(std::string_view text, bool keepFrames);
