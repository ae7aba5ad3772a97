// Where the settings file of a list is: the first animcheck.toml found in
// the list's folder or a folder above it.
#pragma once

#include <filesystem>
#include <optional>

// The first animcheck.toml that is a regular file in `listFolder` (empty
// for the current folder) or the folders above it up to the root, named
// relative to `listFolder` as it is given ("../animcheck.toml"); none when
// no folder holds one. A folder that cannot be looked at holds none.
std::optional<std::filesystem::path> findConfigFile(const std::filesystem::path& listFolder);
