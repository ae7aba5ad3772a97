/*
 * Converts the decimal number that opens a text to a float. decimalNumberLength settles how far
 * the number reaches and from_chars converts just that stretch; when the result is out of range,
 * isBeyondFloat looks at the digits and the exponent to choose between infinity and zero.
 */
#include "header_number.h"

#include "decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// Tells whether a decimal text that does not fit a float is too large
// (rather than too small): the power of ten of its leading significant
// digit, plus one, is above zero.
bool isBeyondFloat(std::string_view mantissa, std::string_view exponent)
{
    // Ends as the leading significant digit's power of ten plus one, before the exponent: "123.4"
    // gives 3, "0.05" gives -1.
    std::int64_t power = 0;
    bool seenPoint = false, seenDigit = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (isDigit(c)) {
            if (c != '0')
                seenDigit = true;
            if (!seenPoint && seenDigit)
                ++power;
            if (seenPoint && !seenDigit)
                --power;
        }
    }
    // Once shift reaches the cap, further digits are dropped, so a long exponent cannot overflow
    // it.
    constexpr std::int64_t cap = std::int64_t{1} << 40;
    std::int64_t shift = 0;
    bool negative = !exponent.empty() && exponent[0] == '-';
    for (char c : exponent)
        if (isDigit(c) && shift < cap)
            shift = shift * 10 + (c - '0');
    // "1e39" gives 1 + 39 = 40, too large; "1e-50" gives 1 - 50 = -49, too small.
    return power + (negative ? -shift : shift) > 0;
}

} // namespace

HeaderNumber parseHeaderNumber(std::string_view text)
{
    const std::size_t i = decimalNumberLength(text);
    if (i == 0)
        return {};
    const std::size_t digitsStart = text[0] == '+' || text[0] == '-' ? 1 : 0;
    // Without an exponent the search gives npos, which min turns into i.
    const std::size_t mantissaEnd = std::min(text.substr(0, i).find_first_of("eE"), i);

    // from_chars takes no '+' sign.
    std::size_t from = text[0] == '+' ? 1 : 0;
    HeaderNumber number{i, 0.0f};
    auto [ptr, ec] = std::from_chars(text.data() + from, text.data() + i, number.value,
                                     std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        std::string_view mantissa = text.substr(digitsStart, mantissaEnd - digitsStart);
        std::string_view exponent = text.substr(mantissaEnd, i - mantissaEnd);
        if (!exponent.empty())
            exponent.remove_prefix(1);
        number.value = isBeyondFloat(mantissa, exponent) ? std::numeric_limits<float>::infinity() : 0.0f;
        // The sign was left out of the mantissa, so it is put back here, on a zero too.
        if (text[0] == '-')
            number.value = -number.value;
    }
    return number;
}
