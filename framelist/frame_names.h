// The numbered frame names: prefix, index and extension run together.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

// Writes one name a line for every index from 0 to `highestIndex` (none when
// it is negative), through a large buffer. Stops at the first failed write
// and returns false; true when every name was handed to the stream.
bool writeFrameNames(std::FILE* out, std::string_view prefix, std::int32_t highestIndex,
                     std::string_view extension);
