#include "printable_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The length of the valid UTF-8 sequence at text[at], and its code point in
// `codePoint`; 0 when the bytes there are no valid sequence.
std::size_t utf8Sequence(std::string_view text, std::size_t at, std::uint32_t& codePoint)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3Fu);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// Whether the character `codePoint` is shown escaped: a control, a
// bidirectional control or a line or paragraph separator.
bool hidden(std::uint32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || (codePoint >= 0x2028 && codePoint <= 0x202E)
        || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// Where the run of printable ASCII (0x20 to 0x7E) that starts at `at` ends:
// eight bytes at a time while all of them are (a byte below 0x20 sets the
// high bit of (word - 0x20...) & ~word, one of 0x7F or above that of
// ((word & 0x7F...) + 0x01...) | word), then byte by byte.
std::size_t plainEnd(std::string_view text, std::size_t at)
{
    constexpr std::uint64_t eachByte = 0x0101010101010101u;
    constexpr std::uint64_t highBits = 0x80 * eachByte;
    while (at + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        const std::uint64_t below = (word - 0x20 * eachByte) & ~word;
        const std::uint64_t above = ((word & 0x7F * eachByte) + eachByte) | word;
        if ((below | above) & highBits)
            break;
        at += 8;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) >= 0x20 && static_cast<unsigned char>(text[at]) < 0x7F)
        ++at;
    return at;
}

// Where the run of characters that start at `at` and are shown as they are
// ends: at the end of `text` or at the first byte shown escaped.
std::size_t asTypedEnd(std::string_view text, std::size_t at)
{
    for (;;) {
        if ((at = plainEnd(text, at)) == text.size())
            return at;
        std::uint32_t codePoint = 0;
        const std::size_t length = utf8Sequence(text, at, codePoint);
        if (length == 0 || hidden(codePoint))
            return at;
        at += length;
    }
}

} // namespace

void appendEscapedBytes(std::string& shown, std::string_view bytes)
{
    constexpr char hex[] = "0123456789abcdef";
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        const char escape[] = {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
        shown.append(escape, sizeof escape);
    }
}

void appendPrintable(std::string& shown, std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t typed = asTypedEnd(text, at);
        shown.append(text, at, typed - at);
        if ((at = typed) == text.size())
            break;
        std::uint32_t codePoint = 0;
        const std::size_t length = std::max<std::size_t>(utf8Sequence(text, at, codePoint), 1);
        appendEscapedBytes(shown, text.substr(at, length));
        at += length;
    }
}

std::size_t shownAsTypedLength(std::string_view text)
{
    return asTypedEnd(text, 0);
}

std::string printableText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    appendPrintable(shown, text);
    return shown;
}

void appendQuoted(std::string& shown, std::string_view text)
{
    shown += '"';
    appendPrintable(shown, text);
    shown += '"';
}

std::string quotedText(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    appendQuoted(quoted, text);
    return quoted;
}
