/*
 * Chooses the form of a frame's address from the start of its path, then percent-encodes the path
 * byte by byte behind the chosen prefix.
 */
#include "frame_url.h"

#include <filesystem>

namespace {

bool isKeptAsIs(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
           || c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
}

} // namespace

std::string percentEncodePath(std::string_view path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    for (char c : path) {
        if (isKeptAsIs(c)) {
            encoded += c;
        } else {
            // The shift needs an unsigned byte: a negative char would give a negative index into
            // hex. Byte 0xE9 becomes "%E9".
            auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0xF];
        }
    }
    return encoded;
}

std::string frameUrl(std::string_view path)
{
    if (!path.empty() && path[0] == '/')
        return "file://" + percentEncodePath(path);
    if (std::filesystem::path(std::string(path)).is_absolute())
        return "file:///" + percentEncodePath(path);
    std::string_view firstSegment = path.substr(0, path.find('/'));
    if (firstSegment.find(':') != std::string_view::npos)
        return "./" + percentEncodePath(path);
    return percentEncodePath(path);
}
