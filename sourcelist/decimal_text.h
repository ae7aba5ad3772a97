// Decimal numbers as the lists, the definition files and the command lines
// write them: the digits, the form of a decimal number, and whole numbers
// of the signed 32-bit range read a digit at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Whether `c` (a byte, or a character read as an int, EOF included) is one
// of the digits '0' to '9'.
constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The length of the longest start of `text` of the form
//   [+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits]
// 0 when `text` does not begin with one ("inf", "-x", ".", "+"); an
// exponent without digits is no part of it ("1e+" gives 1).
std::size_t decimalNumberLength(std::string_view text);

// The magnitude of a whole number read digit by digit, held at most one
// beyond 2^31: a run of digits of any length neither overflows it nor
// passes for a number of the 32-bit range.
struct WholeMagnitude {
    std::int64_t value = 0;
};

// Appends the digit of value `digit` (0 to 9) to `magnitude`.
void addDigit(WholeMagnitude& magnitude, int digit);

// The magnitude, negated when `negative`, as a signed 32-bit number in
// `value`. Returns false when it is beyond that range; `value` is then the
// nearest end of the range.
bool wholeNumberValue(const WholeMagnitude& magnitude, bool negative, std::int32_t& value);
