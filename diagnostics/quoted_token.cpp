#include "quoted_token.h"

std::string quotedToken(std::string_view token)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (char c : token) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}
