#include "header_number.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// Tells whether a decimal text that does not fit a float is too large
// (rather than too small): the power of ten of its leading significant
// digit, plus one, is above zero.
bool isBeyondFloat(std::string_view mantissa, std::string_view exponent)
{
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
    constexpr std::int64_t cap = std::int64_t{1} << 40;
    std::int64_t shift = 0;
    bool negative = !exponent.empty() && exponent[0] == '-';
    for (char c : exponent)
        if (isDigit(c) && shift < cap)
            shift = shift * 10 + (c - '0');
    return power + (negative ? -shift : shift) > 0;
}

} // namespace

HeaderNumber parseHeaderNumber(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digitsStart = i;
    i = skipDigits(text, i);
    std::size_t wholeDigits = i - digitsStart;
    if (i < text.size() && text[i] == '.') {
        std::size_t end = skipDigits(text, i + 1);
        if (wholeDigits > 0 || end > i + 1)
            i = end;
    }
    if (i == digitsStart)
        return {};
    std::size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        std::size_t end = skipDigits(text, j);
        if (end > j)
            i = end;
    }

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
        if (text[0] == '-')
            number.value = -number.value;
    }
    return number;
}
