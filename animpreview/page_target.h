// The file a page may go to: never the definition file, under whatever
// name, and an existing file only when it is a page that animpreview wrote.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How many bytes at the start of an existing file are searched for the page's mark.
inline constexpr std::size_t pageMarkReach = 1024;

// Whether `head` (the first bytes of a file) holds the mark of a page that animpreview wrote.
bool holdsPageMark(std::string_view head);

// Why the page may not be written at `page` for the definition file read
// from `definition`: a message without the program's name, or empty when it
// may. Refused: the definition file itself, reached through any spelling, a
// symbolic or a hard link; an existing file that is no page of ours (no
// mark within its first `pageMarkReach` bytes, or not a regular file); an
// existing file that cannot be read to tell. A folder, or a path where no
// file can be reached, is left to the writing of the page, which reports it.
std::string pageTargetProblem(const std::string& page, const std::string& definition);
