// The image files of an animation's frames: a header that cannot be read,
// and a frame whose size is not the animation's first frame's.
#pragma once

#include "anim_table.h"
#include "finding_queue.h"
#include "image_size.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <unordered_map>

// The sizes of the frames' images, looked up relative to `folder`, and the
// animation being read. Each name's header is read once, while the memory
// stays bounded: past mostRemembered names, the remembered ones are let go.
struct FrameImageCheck {
    static constexpr std::size_t mostRemembered = std::size_t{1} << 16;
    std::filesystem::path folder;
    std::unordered_map<std::string_view, ImageSize> sizes{}; // by name; the views point into the list
    std::size_t animations = 0;      // the animations of the table begun before the last frame
    std::string_view first{};        // the animation's first frame of a known size, and that size
    ImageSize firstSize{};
    bool sizeReported = false;       // the animation's frame size is reported
};

// Checks the frame `name` at `offset` of the list whose table is `table`,
// when the name claims an image format and its file is a regular one
// (`regular`): reports a header that cannot be read ("frame file "NAME" is
// not a readable PNG image"), and the animation's first frame whose size
// differs from its first frame of a known size. `name` points into the
// list, which outlives the check.
void checkFrameImage(FrameImageCheck& check, const AnimTable& table, std::string_view name, std::size_t offset,
                     bool regular, FindingQueue& findings);
