// The checks of the frames' images: a header that cannot be read
// (unreadable-image), and a frame whose size is not the animation's first
// frame's (frame-size).
#pragma once

#include "finding_queue.h"
#include "frame_files.h"
#include "list_checks.h"

#include <cstddef>
#include <limits>
#include <string_view>

// The animation whose frames are being checked, and its first frame of a
// known size.
struct FrameImageCheck {
    std::size_t animation = std::numeric_limits<std::size_t>::max(); // of the frame checked last
    std::string_view first{}; // the animation's first frame of a known size, and that size
    ImageSize firstSize{};
    bool sizeReported = false; // the animation's frame size is reported
};

// Checks the frame, when its name claims an image format and its file is a
// regular one: reports a header that cannot be read ("frame file "NAME" is
// not a readable PNG image"), and the animation's first frame whose size
// differs from its first frame of a known size. The frame's name points
// into the list, which outlives the check.
void checkFrameImage(FrameImageCheck& check, const ListedFrame& frame, const FrameFile& file, FindingQueue& findings);
