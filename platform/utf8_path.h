// File paths in UTF-8, the form a browser reads in an address, whatever the
// system's own narrow form of a path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Returns `path` in generic form ('/' separators) in UTF-8. On Windows the
// path's wide form is converted (a narrow path given to std::filesystem is in
// the ANSI code page); elsewhere the path's bytes are returned as they are.
// A path that does not convert (an unpaired surrogate) is returned in the
// library's own narrow generic form.
std::string utf8FromPath(const std::filesystem::path& path);

// Returns the path whose UTF-8 form, as utf8FromPath gives it, is `utf8`:
// nativePath's. On Windows through the wide form (text that is no UTF-8 read
// in the ANSI code page); elsewhere the bytes as they are.
std::filesystem::path pathFromUtf8(std::string_view utf8);
