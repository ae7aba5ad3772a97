#include "frame_url.h"

namespace {

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
           || c == '.' || c == '_' || c == '~';
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

std::string percentEncodePath(std::string_view path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    for (char c : path) {
        if (isUnreserved(c) || c == '/') {
            encoded += c;
        } else {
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
    if (path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && path[2] == '/')
        return "file:///" + std::string(path.substr(0, 2)) + percentEncodePath(path.substr(2));
    return percentEncodePath(path);
}
