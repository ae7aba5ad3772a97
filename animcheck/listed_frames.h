// The frame names of a source list in order, each with the animation it
// belongs to, as the compiler reads them.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// One frame name of the list.
struct ListedFrame {
    std::string_view name;  // as the compiler keeps it: cut at a NUL byte
    std::size_t offset = 0; // where the token begins in the list
    std::size_t animation = 0; // the header it follows, counted from 0
};

// Calls `onFrame` for each frame name after the first header, in list order;
// tokens read as nothing (they begin with a NUL byte) and the frame names
// before the first header are left out. Never fails.
void forEachListedFrame(std::string_view text, const std::function<void(const ListedFrame&)>& onFrame);
