// The checks of a source list on its own: what the compiler would make of
// each token, where that is likely not what the author meant.
#pragma once

#include "anim_table.h"
#include "finding_queue.h"

#include <cstddef>
#include <functional>
#include <string_view>

// A frame name after the first header, as the walk hands it on.
struct ListedFrame {
    std::string_view name;     // as the compiler keeps it: cut at a NUL byte
    std::size_t offset = 0;    // where the token begins in the list
    std::size_t animation = 0; // the header it follows, counted from 0
};

// What the walk does with each frame name after the first header, in list
// order: it may queue findings at the frame's offset (the frame file's).
using FrameHook = std::function<void(const ListedFrame& frame)>;

// Reads `text` token by token, as the compiler reads it, along `table`, the
// compiler's table of it read past its stray frames (readSourceList with
// pastStrayFrames), and reports the table's stray frame (an error), a
// header with no number, a number that stops inside its token or lies
// beyond single precision, an animation with no frame, an animation name
// used twice, a token holding a NUL byte, numbered frames in text order
// (text_order_check.h) and a header that may be missing
// (missing_header_check.h). A number cut at a decimal comma followed by digits
// alone carries its fix: the comma made a point. Each finding goes to `findings`, which hands it on once the walk has
// passed its place: the walk holds the findings of the token it reads (of a
// header, those of its number too), never more; at the end it hands on all.
// Calls `onFrame`, when given, for each frame name after the first header.
void checkSourceList(std::string_view text, const AnimTable& table, FindingQueue& findings,
                     const FrameHook& onFrame = {});
