#include "console_input.h"

#include <limits>

namespace {

bool isBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

int next(ConsoleInput& input)
{
    if (input.givenBack.empty())
        return std::getc(input.stream);
    int c = static_cast<unsigned char>(input.givenBack.back());
    input.givenBack.pop_back();
    return c;
}

void giveBack(ConsoleInput& input, int c)
{
    if (c != EOF)
        input.givenBack.push_back(static_cast<char>(c));
}

int nextNonBlank(ConsoleInput& input)
{
    int c = next(input);
    while (isBlank(c))
        c = next(input);
    return c;
}

} // namespace

std::string readToken(ConsoleInput& input)
{
    std::string token;
    int c = nextNonBlank(input);
    for (; c != EOF && !isBlank(c) && c != '\0'; c = next(input))
        token += static_cast<char>(c);
    while (c != EOF && !isBlank(c))
        c = next(input);
    giveBack(input, c);
    return token;
}

std::int32_t readInteger(ConsoleInput& input, std::int32_t otherwise)
{
    int c = nextNonBlank(input);
    int sign = EOF;
    if (c == '+' || c == '-') {
        sign = c;
        c = next(input);
    }
    if (!isDigit(c)) {
        giveBack(input, c);
        giveBack(input, sign);
        return otherwise;
    }
    // One beyond the largest magnitude, so that the negative limit fits too.
    constexpr std::int64_t bound = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; isDigit(c); c = next(input))
        if (magnitude < bound)
            magnitude = magnitude * 10 + (c - '0');
    giveBack(input, c);
    if (magnitude > bound)
        magnitude = bound;
    std::int64_t value = sign == '-' ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        value = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

int readCharacter(ConsoleInput& input)
{
    int c = next(input);
    if (c == '\r') {
        int after = next(input);
        if (after == '\n')
            return '\n';
        giveBack(input, after);
    }
    return c;
}
