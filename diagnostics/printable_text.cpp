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
// bidirectional mark, embedding, override or isolate, a line or paragraph
// separator, or a character of no width (U+200B to U+200D, the word joiner
// and the invisible operators, the byte order mark), which would hide a
// difference between two names that read alike.
bool hidden(std::uint32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x061C
        || (codePoint >= 0x200B && codePoint <= 0x200F) || (codePoint >= 0x2028 && codePoint <= 0x202E)
        || (codePoint >= 0x2060 && codePoint <= 0x2064) || (codePoint >= 0x2066 && codePoint <= 0x2069)
        || codePoint == 0xFEFF;
}

// Whether the character at text[at] is shown escaped.
bool escapedAt(std::string_view text, std::size_t at)
{
    std::uint32_t codePoint = 0;
    return utf8Sequence(text, at, codePoint) == 0 || hidden(codePoint);
}

// Whether the backslash at text[at] is shown doubled: before an 'x',
// another backslash or a character shown escaped, where it would read as
// the start of an escape.
bool doubledBackslash(std::string_view text, std::size_t at)
{
    const std::size_t next = at + 1;
    return text[at] == '\\' && next < text.size()
        && (text[next] == 'x' || text[next] == '\\' || escapedAt(text, next));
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
// ends: at the end of `text` or at the first byte shown escaped, or, when
// `doubled` counts, at the first backslash shown doubled.
std::size_t asTypedEnd(std::string_view text, std::size_t at, bool doubled)
{
    for (;;) {
        const std::size_t plain = plainEnd(text, at);
        while (doubled) {
            const void* slash = std::memchr(text.data() + at, '\\', plain - at);
            if (!slash)
                break;
            at = static_cast<std::size_t>(static_cast<const char*>(slash) - text.data());
            if (doubledBackslash(text, at))
                return at;
            ++at;
        }
        if ((at = plain) == text.size())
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
        const std::size_t typed = asTypedEnd(text, at, true);
        shown.append(text, at, typed - at);
        if ((at = typed) == text.size())
            break;
        if (text[at] == '\\') {
            shown += "\\\\";
            ++at;
            continue;
        }
        std::uint32_t codePoint = 0;
        const std::size_t length = std::max<std::size_t>(utf8Sequence(text, at, codePoint), 1);
        appendEscapedBytes(shown, text.substr(at, length));
        at += length;
    }
}

std::size_t utf8CharacterAt(std::string_view text, std::size_t at, bool& escaped)
{
    std::uint32_t codePoint = 0;
    const std::size_t length = utf8Sequence(text, at, codePoint);
    escaped = length > 0 && hidden(codePoint);
    return length;
}

std::size_t shownAsTypedLength(std::string_view text)
{
    return asTypedEnd(text, 0, false);
}

std::string printableText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    appendPrintable(shown, text);
    return shown;
}

std::size_t quotedLength(std::string_view text)
{
    if (text.size() <= quotedWholeLength)
        return text.size();
    std::size_t start = quotedStartLength;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

void appendQuoted(std::string& shown, std::string_view text)
{
    shown += '"';
    const std::size_t start = quotedLength(text);
    appendPrintable(shown, text.substr(0, start));
    if (start == text.size()) {
        shown += '"';
        return;
    }
    shown += "...\" (";
    std::string count = std::to_string(text.size());
    for (std::size_t digits = count.size(); digits > 3;) {
        digits -= 3;
        count.insert(digits, 1, ',');
    }
    shown += count;
    shown += " bytes)";
}

std::string quotedText(std::string_view text)
{
    std::string quoted;
    quoted.reserve(std::min(text.size(), quotedWholeLength) + 2);
    appendQuoted(quoted, text);
    return quoted;
}
