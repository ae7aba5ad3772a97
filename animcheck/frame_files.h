// What the checks of a list's frames learn of a frame's file, looked up
// once for each name: whether it is a regular file, and its image's size.
#pragma once

#include "image_size.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

// A frame's file, as the frame checks see it.
struct FrameFile {
    std::string warning{};                  // the missing-file warning; empty for a regular file
    ImageFormat format = ImageFormat::none; // the image format its name claims
    ImageSize size{};                       // a regular file of an image format: its image's size
};

// Frame files looked up by earlier checks of lists in one folder, by name,
// kept for the later ones while no file there changes; at most `most`.
struct RememberedFrameFiles {
    static constexpr std::size_t most = std::size_t{1} << 18;
    // Hashes a name given as any string type.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, FrameFile, NameHash, std::equal_to<>> known{};
};

// The frame files of a list, looked up relative to `folder`. Each name is
// looked up once while the memory stays bounded: past mostRemembered names,
// the remembered ones are let go.
struct FrameFiles {
    static constexpr std::size_t mostRemembered = std::size_t{1} << 16;
    std::filesystem::path folder;
    std::unordered_map<std::string_view, FrameFile> known{}; // by name; the views point into the list
    RememberedFrameFiles* remembered = nullptr; // when not null, used in place of `known`
};

// The file of the frame `name`, which points into the list (the list
// outlives `files`); looked up now when it is not remembered. The reference
// holds until the next look-up. Never fails: a file that cannot be looked
// up is no regular file. With `files.remembered`, the files are remembered
// there instead, and past its `most` names it lets them all go.
const FrameFile& lookUpFrameFile(FrameFiles& files, std::string_view name);
