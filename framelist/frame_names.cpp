#include "frame_names.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t blockSize = std::size_t{1} << 20;

// Adds one to the decimal number name[digitsBegin, digitsEnd), in place;
// a carry out of the first digit widens the number by one digit.
void increment(std::string& name, std::size_t digitsBegin, std::size_t& digitsEnd)
{
    for (std::size_t i = digitsEnd; i-- > digitsBegin;) {
        if (name[i] != '9') {
            ++name[i];
            return;
        }
        name[i] = '0';
    }
    name.insert(name.begin() + static_cast<std::ptrdiff_t>(digitsBegin), '1');
    ++digitsEnd;
}

} // namespace

bool writeFrameNames(std::FILE* out, std::string_view prefix, std::int32_t highestIndex,
                     std::string_view extension)
{
    if (highestIndex < 0)
        return true;
    // The current name, line break included; each next one is made by
    // counting up its digits.
    std::string name(prefix);
    std::size_t digitsBegin = name.size();
    name += '0';
    std::size_t digitsEnd = name.size();
    name += extension;
    name += '\n';

    // Any name fits in an empty block: an index has ten digits at most. The
    // block is grown as names come, doubled while small, then to its full
    // size at once.
    const std::size_t fullSize = blockSize + name.size() + 16;
    constexpr std::size_t smallSize = std::size_t{1} << 16;
    std::string block;
    std::size_t used = 0;
    // 64 bits, so that the last index of the 32-bit range ends the loop.
    for (std::int64_t i = 0; i <= highestIndex; ++i) {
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
        increment(name, digitsBegin, digitsEnd);
    }
    return std::fwrite(block.data(), 1, used, out) == used;
}
