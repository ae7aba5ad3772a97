// Frame names of a list, single-byte strings, as a program built as the
// original opens them: in the ANSI code page on Windows, as bytes elsewhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The path that the frame name `name` opens: on Windows its bytes read in
// the ANSI code page (a byte the code page leaves undefined read as the
// character of its value); elsewhere its bytes.
std::filesystem::path pathOfFrameName(std::string_view name);

// The frame name that opens the file or folder name `path`: on Windows its
// wide form in the ANSI code page, nothing when a character of it has no
// exact form there; elsewhere its bytes.
std::optional<std::string> frameNameOfPath(const std::filesystem::path& path);

// The frame name `name` as UTF-8 text, to be read: on Windows its bytes read
// in the ANSI code page; elsewhere its bytes as they are.
std::string textOfFrameName(std::string_view name);
