// The checks of a source list on its own: what the compiler would make of
// each token, where that is likely not what the author meant.
#pragma once

#include "anim_table.h"
#include "finding.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A frame name and where it stands.
struct FrameUse {
    std::string_view name;
    std::size_t offset = 0;
};

// What the list alone tells.
struct ListCheck {
    std::vector<Finding> findings;
    std::vector<FrameUse> frames; // every frame name after the first header, when asked for
};

// Reads `text` token by token, as the compiler reads it, along `table`, the
// compiler's table of it read past its stray frames (readSourceList with
// pastStrayFrames), and reports the table's stray frame (an error), a
// header with no number, a number that stops inside its token or lies
// beyond single precision, an animation with no frame, an animation name
// used twice, a token holding a NUL byte and numbered frames in text order.
// Keeps every frame name in `frames` when keepFrames is set.
ListCheck checkSourceList(std::string_view text, const AnimTable& table, bool keepFrames);
