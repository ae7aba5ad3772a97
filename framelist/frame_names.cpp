#include "frame_names.h"

#include <charconv>
#include <string>

namespace {

constexpr std::size_t flushThreshold = std::size_t{1} << 20;

// Hands the bytes to the stream and empties them; false if the write failed.
bool flush(std::FILE* out, std::string& bytes)
{
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    bytes.clear();
    return written;
}

} // namespace

void writeFrameNames(std::FILE* out, std::string_view prefix, std::int32_t highestIndex,
                     std::string_view extension)
{
    std::string bytes;
    bytes.reserve(flushThreshold + prefix.size() + extension.size() + 16);
    // 64 bits, so that the last index of the 32-bit range ends the loop.
    for (std::int64_t i = 0; i <= highestIndex; ++i) {
        char digits[12];
        char* end = std::to_chars(digits, digits + sizeof digits, i).ptr;
        bytes += prefix;
        bytes.append(digits, end);
        bytes += extension;
        bytes += '\n';
        if (bytes.size() >= flushThreshold && !flush(out, bytes))
            return;
    }
    flush(out, bytes);
}
