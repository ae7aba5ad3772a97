/*
 * Checks command-line values given as text: the check functions return an empty string for a good
 * value, else the end of a sentence saying what is wrong.
 */
#include "number_arguments.h"

#include "decimal_text.h"
#include "header_number.h"

#include <cmath>

NumberArgument readNumberArgument(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-'))
        digits.remove_prefix(1);
    // A lone "+" or "-" is empty by now and is refused here, as is empty text.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {"is not a whole number"};
    WholeMagnitude magnitude;
    for (char c : digits)
        addDigit(magnitude, c - '0');
    std::int32_t value = 0;
    // The sign is applied after the digits because -2147483648 fits while 2147483648 does not.
    if (!wholeNumberValue(magnitude, text[0] == '-', value))
        return {"is beyond the 32-bit range"};
    return {"", value};
}

std::string checkNumberArgument(std::string_view text)
{
    return readNumberArgument(text).problem;
}

std::string checkWidthArgument(std::string_view text)
{
    NumberArgument width = readNumberArgument(text);
    if (!width.problem.empty() || width.value < 0 || width.value > 10)
        return "is not a width from 0 to 10";
    return {};
}

std::string checkHeaderNumberArgument(std::string_view text)
{
    HeaderNumber number = parseHeaderNumber(text);
    // The number must fill the whole text, so trailing characters are refused.
    if (number.length == 0 || number.length != text.size())
        return "is not a decimal number";
    if (std::isinf(number.value))
        return "is beyond the range of single precision";
    return {};
}
