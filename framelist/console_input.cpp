/*
 * Reads typed answers a character at a time, taking what was given back before anything new from
 * the stream. Each reader gives back what it read past its own answer, so that the next one starts
 * there.
 */
#include "console_input.h"

#include "decimal_text.h"

namespace {

bool isBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int next(ConsoleInput& input)
{
    if (input.givenBack.empty())
        return std::getc(input.stream);
    // Without the cast, a byte 0xFF given back could come out as EOF where char is signed.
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
    // Runs only after a NUL, to drop the rest of the token.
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
        // The last one given back is read first: for "-x", 'x' goes back before '-'. Without a
        // sign, giveBack ignores the EOF.
        giveBack(input, c);
        giveBack(input, sign);
        return otherwise;
    }
    WholeMagnitude magnitude;
    for (; isDigit(c); c = next(input))
        addDigit(magnitude, c - '0');
    giveBack(input, c);
    std::int32_t value = 0;
    wholeNumberValue(magnitude, sign == '-', value);
    return value;
}

int readCharacter(ConsoleInput& input)
{
    int c = next(input);
    if (c == '\r') {
        int after = next(input);
        if (after == '\n')
            return '\n';
        // A lone CR is returned as it is.
        giveBack(input, after);
    }
    return c;
}
