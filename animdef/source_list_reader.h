// Reads a source list: '#' headers, each followed by a number, and the frame
// names of each header's animation, all separated by whitespace.
#pragma once

#include "anim_table.h"

#include <cstdint>
#include <cstdio>

// Reads `in` to its end (without closing it) and builds its table. sizeHint,
// the expected size in bytes or 0 when unknown, spares the buffer its
// reallocations. A read error sets `unreadable` and leaves the rest empty.
AnimTable readSourceList(std::FILE* in, std::uintmax_t sizeHint);

// Builds the table of a source list held in memory. Scanning stops at a frame
// name that comes before the first header, recorded as `strayFrame`.
AnimTable scanSourceList(SourceText text);
