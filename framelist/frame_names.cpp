#include "frame_names.h"

#include "numbered_name.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t blockSize = std::size_t{1} << 20;

// Replaces name[digitsBegin, digitsEnd) with `number` in decimal, its
// digits padded with zeros to `width`, a minus sign before them.
void writeNumber(std::string& name, std::size_t digitsBegin, std::size_t& digitsEnd, std::int64_t number, int width)
{
    char digits[24];
    std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number < 0 ? -number : number);
    std::size_t count = static_cast<std::size_t>(end.ptr - digits);
    std::string text(number < 0 ? "-" : "");
    if (count < static_cast<std::size_t>(width))
        text.append(static_cast<std::size_t>(width) - count, '0');
    text.append(digits, count);
    name.replace(digitsBegin, digitsEnd - digitsBegin, text);
    digitsEnd = digitsBegin + text.size();
}

} // namespace

bool writeFrameNames(std::FILE* out, std::string_view prefix, FrameNumbers numbers, std::string_view extension)
{
    if (numbers.last < numbers.first)
        return true;
    // The current name, line break included; each next one is made by
    // counting up its digits, or written anew while it is negative.
    std::string name(prefix);
    std::size_t digitsBegin = name.size();
    std::size_t digitsEnd = name.size();
    writeNumber(name, digitsBegin, digitsEnd, numbers.first, numbers.width);
    name += extension;
    name += '\n';

    // Any name fits in an empty block: a number grows from the first one's
    // (one character at least, the padding included) to ten digits at most.
    // The block is grown as names come, doubled while small, then to its
    // full size at once.
    const std::size_t fullSize = blockSize + name.size() + 16;
    constexpr std::size_t smallSize = std::size_t{1} << 16;
    std::string block;
    std::size_t used = 0;
    // 64 bits, so that the last number of the 32-bit range ends the loop.
    for (std::int64_t i = numbers.first; i <= numbers.last; ++i) {
        if (used + name.size() > fullSize) {
            if (std::fwrite(block.data(), 1, used, out) != used)
                return false;
            used = 0;
        }
        if (used + name.size() > block.size()) {
            std::size_t wanted = std::max({block.size() * 2, used + name.size(), std::size_t{4096}});
            block.resize(wanted <= smallSize ? wanted : fullSize);
        }
        std::memcpy(block.data() + used, name.data(), name.size());
        used += name.size();
        if (i < 0)
            writeNumber(name, digitsBegin, digitsEnd, i + 1, numbers.width);
        else
            countUp(name, digitsBegin, digitsEnd);
    }
    return std::fwrite(block.data(), 1, used, out) == used;
}
