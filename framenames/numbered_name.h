// A frame name as a number between a prefix and a suffix: walk_12.png is
// "walk_", "12" and ".png". Runs of frames are the names that share the
// prefix and suffix; the number is the name's last run of digits, but for
// a scale mark before the extension, which is part of the suffix:
// walk_12@2x.png is "walk_", "12" and "@2x.png".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A frame name cut around its last run of digits; `rest` is the digits and
// the suffix. A name without digits has empty `digits` and is all prefix
// (the suffix then holds what follows no digit: nothing).
struct NumberedName {
    std::string_view name, prefix, digits, suffix, rest;
};

// Cuts `name` around its last run of digits, a scale mark ("@2x",
// "@1.5x" at the end of the name or before its extension) left in the
// suffix. Never fails.
NumberedName cutNumberedName(std::string_view name);

// Whether `next` carries on the run of numbered names that `last` ends, as
// text: both hold a number, between the same prefix and suffix, and `next`
// comes after `last` as text (which, past the shared prefix, is the number
// and the suffix). Inline: the text-order check asks it of every frame name.
inline bool followsAsText(const NumberedName& last, const NumberedName& next)
{
    if (last.digits.empty() || next.digits.empty() || last.prefix != next.prefix || last.suffix != next.suffix)
        return false;
    return last.rest < next.rest;
}

// Compares two runs of decimal digits as numbers, leading zeros aside, of
// any length: below zero, zero or above zero.
int compareNumbers(std::string_view a, std::string_view b);

// The decimal number after `digits` ("0099" gives "0100", "99" gives "100").
std::string nextNumber(std::string_view digits);

// Adds one to the decimal number text[digitsBegin, digitsEnd), in place; a
// carry out of the first digit widens the number by one digit (digitsEnd
// then moves on by one). Inline: the lister counts up every name it makes.
inline void countUp(std::string& text, std::size_t digitsBegin, std::size_t& digitsEnd)
{
    for (std::size_t i = digitsEnd; i-- > digitsBegin;) {
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(digitsBegin), '1');
    ++digitsEnd;
}
