// The checks that look beyond the source list: the frame files it names and
// the definition file beside it.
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

// Reports, at the list's start, a Def.txt in `folder` whose bytes differ from
// `expected`, what the compiler would write now (on Windows, read in text
// mode, so that its CR LF line breaks match). Only a regular Def.txt is
// compared, and only up to one byte past the size of `expected`: a missing
// or unreadable one, a FIFO or a device gives nothing, and waits for nothing.
void checkDefinitionFile(const std::filesystem::path& folder, std::string_view expected, FindingQueue& findings);
