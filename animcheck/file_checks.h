// The checks of the frame files that a source list names.
#pragma once

#include "finding_queue.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

// The frame files of a list, looked up relative to `folder`; each name is
// looked up once, while the memory stays bounded: past mostRemembered
// names, the remembered ones are let go.
struct FrameFileCheck {
    static constexpr std::size_t mostRemembered = std::size_t{1} << 16;
    std::filesystem::path folder;
    std::unordered_map<std::string_view, std::string> warnings{}; // by name (the views point into the list); empty for a regular file
};

// Reports, at `offset`, the frame name `name` when it is no regular file
// relative to the folder (missing, or a folder), and returns whether it is
// one. `name` points into the list, which outlives the check.
bool checkFrameFile(FrameFileCheck& check, std::string_view name, std::size_t offset, FindingQueue& findings);
