/*
 * Turns "file:" URIs into paths and paths back into such URIs, byte by byte. Reading peels the
 * text from the left: scheme, host, then the path up to a query or fragment, whose escapes are
 * decoded last. Writing escapes the bytes of the UTF-8 form, so '%', '?' and '#' in a name survive
 * the way back. No state is kept between calls.
 */
#include "document_uri.h"

#include "utf8_path.h"

#include <string>

namespace {

// The value of the hexadecimal digit `c`; -1 when it is none.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether `text` starts with `prefix`, ASCII letters matched without regard to case.
bool startsWithFolded(std::string_view text, std::string_view prefix)
{
    // Only `text` is folded below, so `prefix` must be given in lower case.
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> uriPath(std::string_view uri)
{
    if (!startsWithFolded(uri, "file://"))
        return std::nullopt;
    uri.remove_prefix(7);
    const std::size_t slash = uri.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = uri.substr(0, slash);
    if (!host.empty() && !startsWithFolded(host, "localhost"))
        return std::nullopt;
    uri.remove_prefix(slash);
    // Cut before decoding, so that an escaped "%3F" or "%23" stays part of the name.
    uri = uri.substr(0, uri.find_first_of("?#"));
    std::string path;
    for (std::size_t at = 0; at < uri.size(); ++at) {
        if (uri[at] != '%') {
            path += uri[at];
            continue;
        }
        // A failed first digit leaves the second unread, which keeps a cut-off escape such as "%4"
        // at the end within bounds.
        const int high = at + 2 < uri.size() ? hexValue(uri[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(uri[at + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        at += 2;
    }
    // Tested on decoded text, so "/c%3A/x" also becomes "c:/x".
    if (path.size() >= 3 && path[0] == '/' && path[2] == ':' &&
        ((path[1] >= 'a' && path[1] <= 'z') || (path[1] >= 'A' && path[1] <= 'Z')))
        path.erase(0, 1);
    return pathFromUtf8(path);
}

std::string fileUri(const std::filesystem::path& path)
{
    const std::string generic = utf8FromPath(path);
    std::string uri = "file://";
    if (generic.empty() || generic[0] != '/')
        uri += '/';
    static constexpr char digits[] = "0123456789ABCDEF";
    for (const char c : generic) {
        // Unsigned, so that byte 0xC3 indexes `digits` at 12 and 3, giving "%C3"; a negative char
        // would index outside it.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += digits[byte >> 4];
            uri += digits[byte & 15];
        }
    }
    return uri;
}
