// The numbers framelist's command line gives: the first and last frame
// numbers, the width of the padding and the number after each header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A whole number given as an argument.
struct NumberArgument {
    std::string problem;    // empty when the text is one, else what is wrong with it
    std::int32_t value = 0; // its value, when it is one
};

// Reads `text` as a decimal integer of the signed 32-bit range, an optional
// sign then digits and nothing else. Its problem is "is not a whole number"
// or "is beyond the 32-bit range".
NumberArgument readNumberArgument(std::string_view text);

// The problem of `text` as readNumberArgument finds it; empty when none.
std::string checkNumberArgument(std::string_view text);

// Empty when `text` is a width of padding, a whole number from 0 to 10 (the
// most digits of a 32-bit number), else what is wrong with it.
std::string checkWidthArgument(std::string_view text);

// Empty when `text` may follow a header as it is: a number that a source
// list reads whole, within single precision; else what is wrong with it.
std::string checkHeaderNumberArgument(std::string_view text);
