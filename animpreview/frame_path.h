// The path by which the page reaches a frame file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Returns, in generic form ('/' separators) and in UTF-8 (on Windows `name`
// is in the ANSI code page, and converted through its wide form), the path of the frame named
// `name` in a definition file of the folder `definitionFolder`, as seen from
// a page in `pageFolder` (both absolute). The name is kept as written when
// both folders are the same or the name is absolute; otherwise the path is
// made relative to the page's folder, or absolute when no relative path
// leads there (another drive).
std::string framePathFromPage(std::string_view name, const std::filesystem::path& definitionFolder,
                              const std::filesystem::path& pageFolder);

// Returns where a browser looks for the frame that a page in `pageFolder`
// (absolute, spelt as the page is reached: its links not followed) loads by
// `pathFromPage` (in UTF-8, as framePathFromPage gives it): the path joined to the
// page's folder, its "." and ".." steps taken away lexically, as a browser
// resolves an address. A ".." after a folder reached through a symbolic link
// leads back by the link's own path, not from where the link leads.
std::filesystem::path framePathAsBrowsed(const std::filesystem::path& pageFolder, std::string_view pathFromPage);
