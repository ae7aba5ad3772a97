// Lines and columns of a source list, as editors count them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A place in a text, both counted from 1; the column in bytes, not counting
// a byte order mark that opens the text.
struct TextPlace {
    std::int64_t line = 1;
    std::int64_t column = 1;
};

// The place of byte `offset` of `text`.
TextPlace placeOf(std::string_view text, std::size_t offset);
