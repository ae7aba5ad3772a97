// The check of a frame file named in a source list or a definition file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Returns the warning for the frame `name` whose file is at `file`:
// "frame file "NAME" does not exist", "... is a folder, not a file" or
// "... is not a regular file" (a file that cannot be looked up included),
// NAME quoted with quotedText; empty when `file` is a regular file or a
// symbolic link to one.
std::string frameFileWarning(std::string_view name, const std::filesystem::path& file);
