// The UTF-8 byte order mark, which Windows editors write at the start of a
// text file.
#pragma once

#include <string_view>

// Its bytes. A source list or a definition file that opens with them is read
// without them, and columns of its first line do not count them.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
