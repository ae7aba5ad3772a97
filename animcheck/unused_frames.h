// The frame files that the settings say are unused on purpose: drawn, kept,
// and listed by no animation, which unlisted-frames then does not report.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The patterns of the frames unused on purpose, and where names are matched from.
struct UnusedFrames {
    std::vector<std::string> patterns; // frame_glob patterns, relative to `folder`
    std::filesystem::path folder;      // absolute: the settings file's folder
    std::filesystem::path listFolder;  // absolute: the folder the list's frame names are relative to
};

// The frames matched by `patterns`, relative to `patternsFolder`, of a list
// whose frame names are relative to `listFolder`. A folder that has no
// absolute form leaves no frame unused on purpose.
UnusedFrames unusedFramesOf(const std::vector<std::string>& patterns, const std::filesystem::path& patternsFolder,
                            const std::filesystem::path& listFolder);

// Whether the frame file `name`, as the list names it, matches a pattern,
// its path taken from the patterns' folder with "/" between folders. A file
// outside that folder matches none.
bool unusedOnPurpose(const UnusedFrames& unused, std::string_view name);
