/*
 * Checks parseHeaderNumber, which reads a decimal number at the start of a text and tells how many
 * characters it took and which float they make. The table pairs each text with both results; a
 * text that does not begin with a number takes 0 characters and gives a positive zero, even after
 * a lone minus sign.
 */
#include "header_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct NumberCase {
    std::string_view text;
    std::size_t length;
    float value;
};

TEST(ParseHeaderNumber, TakesTheLongestDecimalPrefix)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::string fifty(50, '0');
    // The digits alone are 10^-51, too small for a float, but the exponent brings the value back
    // to 10^-5, so the range can be judged only once both are put together.
    const std::string tinyThenLarge = "0." + fifty + "1e46";
    // Beyond a float only by the digits before or after the point.
    const std::string sixty(60, '0');
    const std::string tinyByZerosAfterThePoint = "0." + sixty + "1e10";
    const std::string tinyAfterLeadingZeros = sixty + "1e-50";
    const std::string largeByDigits = "1" + std::string(40, '0');
    const std::string largeByDigitsAfterLeadingZeros = sixty + largeByDigits;
    // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one, 16777216. With
    // .000000001 added it lies above the middle and must give 16777218; read as a double first,
    // that fraction would be lost and the result would be 16777216. An exponent without digits is
    // left out of the length, so "1e+" takes 1.
    const NumberCase cases[] = {
        {"0.1", 3, 0.1f},
        {"2", 1, 2.0f},
        {"-1.5", 4, -1.5f},
        {"+7", 2, 7.0f},
        {"1.5x", 3, 1.5f},
        {"1.", 2, 1.0f},
        {".5", 2, 0.5f},
        {"-.5e+1", 6, -5.0f},
        {"1E2", 3, 100.0f},
        {"1e", 1, 1.0f},
        {"1e+", 1, 1.0f},
        {"1e-x", 1, 1.0f},
        {"0x10", 1, 0.0f},
        {"12#h", 2, 12.0f},
        {"007", 3, 7.0f},
        {"2.0000005", 9, 2.0000005f},
        {"16777217", 8, 16777216.0f},
        {"16777217.000000001", 18, 16777218.0f},
        {"3.4028234e38", 12, std::numeric_limits<float>::max()},
        {"1e-45", 5, std::numeric_limits<float>::denorm_min()},
        {"1e39", 4, inf},
        {"-1e39", 5, -inf},
        {"1e99999999999999999999", 22, inf},
        {"1e-50", 5, 0.0f},
        {"-1e-50", 6, -0.0f},
        {"1e-99999999999999999999", 23, 0.0f},
        {"0e99999", 7, 0.0f},
        {tinyThenLarge, tinyThenLarge.size(), 1e-5f},
        {tinyByZerosAfterThePoint, tinyByZerosAfterThePoint.size(), 0.0f},
        {tinyAfterLeadingZeros, tinyAfterLeadingZeros.size(), 0.0f},
        {largeByDigits, largeByDigits.size(), inf},
        {largeByDigitsAfterLeadingZeros, largeByDigitsAfterLeadingZeros.size(), inf},
        {"1e9223372036854775808", 21, inf},
        {"-1e-9223372036854775808", 23, -0.0f},
        {"", 0, 0.0f},
        {".", 0, 0.0f},
        {"+", 0, 0.0f},
        {"-", 0, 0.0f},
        {"-x", 0, 0.0f},
        {".e5", 0, 0.0f},
        {"inf", 0, 0.0f},
        {"nan", 0, 0.0f},
        {"e5", 0, 0.0f},
        {" 1", 0, 0.0f},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        HeaderNumber number = parseHeaderNumber(c.text);
        EXPECT_EQ(number.length, c.length);
        // Bit for bit, so that the sign of a zero counts.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(number.value), std::bit_cast<std::uint32_t>(c.value))
            << number.value << " instead of " << c.value;
    }
}

} // namespace
