// Names of files as the programs hold them (UTF-8 on Windows, the bytes the
// system gives elsewhere) and as the system opens them: on Windows through
// the wide API, whatever the ANSI code page.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Appends the UTF-8 form of the character `c` (below U+110000) to `out`.
void appendUtf8(std::string& out, char32_t c);

// The UTF-16 form of the UTF-8 text `utf8`; nothing when it is no UTF-8 (a
// byte that starts no character, a character cut short, an overlong form,
// a surrogate, a value beyond U+10FFFF).
std::optional<std::u16string> utf16FromUtf8(std::string_view utf8);

// The UTF-8 form of the UTF-16 text `utf16`; nothing when a surrogate
// stands unpaired.
std::optional<std::string> utf8FromUtf16(std::u16string_view utf16);

// The UTF-8 form of `utf16`, each unpaired surrogate written as U+FFFD.
std::string utf8FromUtf16Replacing(std::u16string_view utf16);

// The form of the full Windows path `full` (a drive's "C:\..." or a share's
// "\\server\share\...", either separator) that the wide API opens at any
// length: from MAX_PATH (260) characters on, "\\?\" (or "\\?\UNC\" for a
// share) then the path with backslashes, "." and ".." resolved, as that form
// takes every character as it is; a shorter path, a path already in that
// form or one of another kind as it is.
std::u16string extendedLengthForm(std::u16string_view full);

// The path the system opens for the program's name `name`: on Windows built
// from its wide form (a name that is no UTF-8 is taken in the ANSI code
// page); elsewhere from its bytes.
std::filesystem::path nativePath(std::string_view name);

// The program's name of `path`, its separators as they are: on Windows the
// UTF-8 form of its wide form, each unpaired surrogate written as U+FFFD;
// elsewhere its bytes.
std::string nameFromPath(const std::filesystem::path& path);

// Opens the file named `name` as std::fopen opens it with `mode`; on Windows
// by its wide name. Null, with errno, when it cannot be opened.
std::FILE* openNamedFile(const char* name, const char* mode);

// Removes the file named `name` as std::remove does; on Windows by its wide
// name. Non-zero, with errno, when it cannot be removed.
int removeNamedFile(const char* name);
