#include "number_arguments.h"

#include "header_number.h"

#include <cmath>
#include <limits>

NumberArgument readNumberArgument(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-'))
        digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {"is not a whole number"};
    constexpr std::int64_t bound = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > bound)
            return {"is beyond the 32-bit range"};
    }
    std::int64_t value = text[0] == '-' ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return {"is beyond the 32-bit range"};
    return {"", static_cast<std::int32_t>(value)};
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
    if (number.length == 0 || number.length != text.size())
        return "is not a decimal number";
    if (std::isinf(number.value))
        return "is beyond the range of single precision";
    return {};
}
