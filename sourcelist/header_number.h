// The number that follows an animation header.
#pragma once

#include <cstddef>
#include <string_view>

// A number found at the start of a text.
struct HeaderNumber {
    std::size_t length = 0; // bytes the number takes; 0 when the text holds none
    float value = 0.0f;     // the single-precision number nearest to the decimal text
};

// Reads the longest prefix of `text` of the form
//   [+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits]
// and rounds it once to the nearest float (overflow gives an infinity,
// underflow a zero of the number's sign). Text that does not begin with such
// a number ("inf", "nan", "-x", ".", "+") yields length 0; "1.5x" and "0x1p3"
// yield only their leading "1.5" and "0".
HeaderNumber parseHeaderNumber(std::string_view text);
