/*
 * Splits a command line in one pass from left to right. The program's name comes first under
 * simpler rules, where a backslash is an ordinary character; the arguments after it follow the
 * rules for quotes and backslashes.
 */
#include "command_line.h"

namespace {

bool isBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

} // namespace

std::vector<std::u16string> splitCommandLine(std::u16string_view line)
{
    std::vector<std::u16string> args;
    std::size_t at = 0;
    std::u16string name;
    if (at < line.size() && line[at] == u'"') {
        // A quote that is never closed takes the rest of the line.
        std::size_t close = line.find(u'"', at + 1);
        close = close == std::u16string_view::npos ? line.size() : close;
        name = line.substr(at + 1, close - at - 1);
        at = close < line.size() ? close + 1 : close;
    }
    while (at < line.size() && !isBlank(line[at]))
        name += line[at++];
    args.push_back(name);
    for (;;) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        if (at == line.size())
            return args;
        std::u16string arg;
        bool quoted = false;
        while (at < line.size() && (quoted || !isBlank(line[at]))) {
            std::size_t slashes = 0;
            while (at < line.size() && line[at] == u'\\') {
                ++slashes;
                ++at;
            }
            if (at < line.size() && line[at] == u'"') {
                arg.append(slashes / 2, u'\\');
                // Pairs of backslashes have been halved above, and an odd one left over makes the
                // quote literal: three and a quote give one backslash and a quote.
                if (slashes % 2 == 1) {
                    arg += u'"';
                } else if (quoted && at + 1 < line.size() && line[at + 1] == u'"') {
                    arg += u'"';
                    ++at;
                } else {
                    quoted = !quoted;
                }
                ++at;
            } else {
                arg.append(slashes, u'\\');
                // After backslashes the next character waits for the loop's test, so that an
                // unquoted blank still ends the argument.
                if (slashes == 0 && at < line.size())
                    arg += line[at++];
            }
        }
        args.push_back(arg);
    }
}
