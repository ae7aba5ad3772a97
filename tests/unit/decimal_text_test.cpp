#include "decimal_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

TEST(DecimalNumberLength, TakesTheLongestStartOfTheForm)
{
    const struct {
        std::string_view text;
        std::size_t length;
    } cases[] = {
        {"", 0}, {"+", 0}, {"-", 0}, {".", 0}, {"+.", 0}, {".e5", 0}, {"inf", 0}, {"nan", 0}, {"-x", 0}, {"+-5", 0},
        {"7", 1}, {"-7", 2}, {"+07", 3}, {"1.", 2}, {".5", 2}, {"-.5", 3}, {"1.5x", 3}, {"1,5", 1},
        {"1e", 1}, {"1e+", 1}, {"1e-x", 1}, {"1.e5", 4}, {"1E+05", 5}, {"-.5e-1", 6}, {"2e3e4", 3}, {"0x10", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalNumberLength(c.text), c.length) << c.text;
}

TEST(WholeNumberValue, HoldsTheSigned32BitRangeAndSaturatesBeyondIt)
{
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::string digits;
        bool negative;
        bool fits;
        std::int32_t value;
    } cases[] = {
        {"0", false, true, 0},
        {"0", true, true, 0},
        {"000000000000000000012", false, true, 12},
        {"2147483647", false, true, largest},
        {"2147483648", false, false, largest},
        {"2147483648", true, true, smallest},
        {"2147483649", true, false, smallest},
        {"21474836470", false, false, largest},
        {std::string(400, '9'), false, false, largest},
        {std::string(400, '9'), true, false, smallest},
    };
    for (const auto& c : cases) {
        WholeMagnitude magnitude;
        for (char digit : c.digits)
            addDigit(magnitude, digit - '0');
        std::int32_t value = 1;
        EXPECT_EQ(wholeNumberValue(magnitude, c.negative, value), c.fits) << c.digits << c.negative;
        EXPECT_EQ(value, c.value) << c.digits << c.negative;
    }
}

} // namespace
