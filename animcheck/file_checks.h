// The checks of the frame files that a source list names.
#pragma once

#include "finding_queue.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A frame name looked up lately, and its warning (empty for a regular file).
struct LookedUpName {
    bool used = false;
    std::string_view name;
    std::string warning;
};

// The frame files of a list, looked up relative to `folder`; the last few
// names are remembered, so that a name used again nearby (a ping-pong, a held
// frame) is not looked up again, while the memory stays the same for any list.
struct FrameFileCheck {
    std::filesystem::path folder;
    std::array<LookedUpName, 64> recent{}; // by a hash of the name; the views point into the list
};

// Reports, at `offset`, the frame name `name` when it is no regular file
// relative to the folder (missing, or a folder). `name` points into the
// list, which outlives the check.
void checkFrameFile(FrameFileCheck& check, std::string_view name, std::size_t offset, FindingQueue& findings);
