/*
 * Checks how numbers given as argument text are read or refused. A problem is reported as a
 * phrase, and an empty phrase means the argument is accepted. readNumberArgument also returns the
 * value, while the checks for widths and header numbers return the phrase alone.
 */
#include "number_arguments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
    const char* text;
    std::string problem;
    // Compared only where `problem` is empty.
    std::int32_t value;
};

TEST(ReadNumberArgument, ReadsTheWhole32BitRangeAndNothingElse)
{
    // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int
    // before the minus applies. Leading zeros do not count towards the range: the long row of
    // zeros before 2147483647 is accepted.
    const NumberCase cases[] = {
        {"0", "", 0},
        {"+7", "", 7},
        {"-0", "", 0},
        {"007", "", 7},
        {"2147483647", "", 2147483647},
        {"-2147483648", "", -2147483647 - 1},
        {"000000000000000000002147483647", "", 2147483647},
        {"2147483648", "is beyond the 32-bit range", 0},
        {"-2147483649", "is beyond the 32-bit range", 0},
        {"99999999999999999999999", "is beyond the 32-bit range", 0},
        {"", "is not a whole number", 0},
        {"-", "is not a whole number", 0},
        {"+-1", "is not a whole number", 0},
        {"1.0", "is not a whole number", 0},
        {" 1", "is not a whole number", 0},
        {"1e3", "is not a whole number", 0},
        {"0x10", "is not a whole number", 0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        NumberArgument number = readNumberArgument(c.text);
        EXPECT_EQ(number.problem, c.problem);
        if (c.problem.empty()) {
            EXPECT_EQ(number.value, c.value);
        }
    }
}

TEST(CheckArguments, TakesWidthsFromZeroToTenAndHeaderNumbersReadWhole)
{
    for (const char* width : {"0", "3", "10", "+010"})
        EXPECT_EQ(checkWidthArgument(width), "") << width;
    // One phrase covers text that is no number, a number outside 0 to 10 and one beyond 32 bits.
    for (const char* width : {"11", "-1", "x", "", "99999999999"})
        EXPECT_EQ(checkWidthArgument(width), "is not a width from 0 to 10") << width;

    // Too small is no fault: 1e-50 is below the smallest single-precision value and still passes.
    // 3.4e38 lies just under the largest, about 3.4028e38.
    for (const char* number : {"0.1", "-2", ".5", "1e-3", "+3.", "1e-50", "3.4e38"})
        EXPECT_EQ(checkHeaderNumberArgument(number), "") << number;
    for (const char* number : {"0,5", "1.5x", "inf", "nan", ".", "", " 1", "0x1p3"})
        EXPECT_EQ(checkHeaderNumberArgument(number), "is not a decimal number") << number;
    // Well-formed numbers, so the phrase differs from the one for text that cannot be read.
    for (const char* number : {"1e39", "-3.5e38"})
        EXPECT_EQ(checkHeaderNumberArgument(number), "is beyond the range of single precision") << number;
}

} // namespace
