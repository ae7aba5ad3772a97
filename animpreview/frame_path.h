// The path by which the page reaches a frame file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Returns, in generic form ('/' separators), the path of the frame named
// `name` in a definition file of the folder `definitionFolder`, as seen from
// a page in `pageFolder` (both absolute). The name is kept as written when
// both folders are the same or the name is absolute; otherwise the path is
// made relative to the page's folder, or absolute when no relative path
// leads there (another drive).
std::string framePathFromPage(std::string_view name, const std::filesystem::path& definitionFolder,
                              const std::filesystem::path& pageFolder);
