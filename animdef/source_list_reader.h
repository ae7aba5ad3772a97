// Reads a source list: '#' headers, each followed by a number, and the frame
// names of each header's animation, all separated by whitespace.
#pragma once

#include "anim_table.h"

#include <string_view>

// Builds the table of the source list `text`, which must outlive it. Reading
// stops at a frame name that comes before the first header, recorded as
// `strayFrame`.
AnimTable readSourceList(std::string_view text);
