// The numbered frame names: prefix, number and extension run together.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

// The numbers of a run of names and how they are written.
struct FrameNumbers {
    std::int32_t first = 0; // the first number
    std::int32_t last = 0;  // the last number; no name when it is below `first`
    int width = 0;          // the digits a number takes at least, zeros first
                            // (a minus sign before them); 0 for no padding
};

// Writes one name a line for every number from `numbers.first` to
// `numbers.last`, through a large buffer. Stops at the first failed write
// and returns false; true when every name was handed to the stream.
bool writeFrameNames(std::FILE* out, std::string_view prefix, FrameNumbers numbers, std::string_view extension);
