/*
 * Measures the decimal number that opens a text, and builds signed 32-bit whole numbers from
 * single digits. For the latter, addDigit gathers a magnitude that stops growing just out of
 * range, and wholeNumberValue then applies the sign and checks the result.
 */
#include "decimal_text.h"

#include <algorithm>
#include <limits>

namespace {

std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// One beyond the largest magnitude, so that the negative end of the range fits too.
constexpr std::int64_t magnitudeBound = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

} // namespace

std::size_t decimalNumberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t digitsStart = i;
    i = skipDigits(text, i);
    const std::size_t wholeDigits = i - digitsStart;
    if (i < text.size() && text[i] == '.') {
        // The point counts only with a digit on at least one side: "5." gives length 2, while "."
        // leaves i at digitsStart and gives 0.
        std::size_t end = skipDigits(text, i + 1);
        if (wholeDigits > 0 || end > i + 1)
            i = end;
    }
    if (i == digitsStart)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        std::size_t end = skipDigits(text, j);
        if (end > j)
            i = end;
    }
    return i;
}

void addDigit(WholeMagnitude& magnitude, int digit)
{
    // The ceiling, 2147483649, is out of range with either sign, and ten times it still fits 64
    // bits.
    magnitude.value = std::min(magnitude.value * 10 + digit, magnitudeBound + 1);
}

bool wholeNumberValue(const WholeMagnitude& magnitude, bool negative, std::int32_t& value)
{
    const std::int64_t signedValue = negative ? -magnitude.value : magnitude.value;
    const std::int64_t nearest = std::clamp<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max());
    value = static_cast<std::int32_t>(nearest);
    // With magnitude 2147483648, the negative fits and returns true; the positive is clamped to
    // 2147483647 and returns false.
    return nearest == signedValue;
}
