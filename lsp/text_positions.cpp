/*
 * Converts between byte offsets and the line and character positions of the protocol. indexLines
 * finds the line starts once per text; both directions then pick a line from that index and step
 * through it with characterAt, so they agree on what a character is. An index or a cursor is good
 * only for the text it was made from, and a cursor for one encoding.
 */
#include "text_positions.h"

#include <algorithm>

namespace {

// The size of the character that starts at byte `at` of `text` (at < size),
// in bytes, and in the units of `encoding` into `units`.
std::size_t characterAt(std::string_view text, std::size_t at, PositionEncoding encoding, std::int64_t& units)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t size = 1;
    // These bound the second byte, which alone rules out overlong forms, surrogates (after ED) and
    // values above U+10FFFF (after F4). Later bytes may be anything from 80 to BF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        size = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    bool valid = at + size <= text.size();
    for (std::size_t i = 1; valid && i < size; ++i) {
        const unsigned char next = byte(at + i);
        valid = next >= (i == 1 ? low : 0x80) && next <= (i == 1 ? high : 0xBF);
    }
    if (!valid)
        size = 1;
    // A four-byte character is a surrogate pair in UTF-16: U+1F600 counts 4 units in UTF-8 and 2
    // in UTF-16.
    units = encoding == PositionEncoding::utf8 ? static_cast<std::int64_t>(size) : (size == 4 ? 2 : 1);
    return size;
}

// Where the line that starts at `start` ends, before its line break.
std::size_t lineEnd(std::string_view text, const LineIndex& lines, std::size_t line)
{
    std::size_t end = line + 1 < lines.lineStarts.size() ? lines.lineStarts[line + 1] : text.size();
    // The last line has no break to take off, so its end is the end of the text.
    if (end > lines.lineStarts[line] && line + 1 < lines.lineStarts.size()) {
        --end;
        if (text[end] == '\n' && end > lines.lineStarts[line] && text[end - 1] == '\r')
            --end;
    }
    return end;
}

} // namespace

LineIndex indexLines(std::string_view text)
{
    LineIndex lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // CR LF is one break, so "a\r\nb" has its lines at 0 and 3.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        if (text[at] == '\n' || text[at] == '\r')
            lines.lineStarts.push_back(at + 1);
    }
    return lines;
}

TextPosition advancePosition(PositionCursor& cursor, std::string_view text, const LineIndex& lines,
                             std::size_t offset, PositionEncoding encoding)
{
    offset = std::min(offset, text.size());
    const auto after = std::upper_bound(lines.lineStarts.begin(), lines.lineStarts.end(), offset);
    const std::size_t line = static_cast<std::size_t>(after - lines.lineStarts.begin()) - 1;
    if (line != cursor.line || offset < cursor.at)
        cursor = PositionCursor{line, lines.lineStarts[line], 0};
    const std::size_t end = std::min(offset, lineEnd(text, lines, line));
    while (cursor.at < end) {
        std::int64_t units = 0;
        const std::size_t size = characterAt(text, cursor.at, encoding, units);
        // An offset inside a character stops before it.
        if (cursor.at + size > end)
            break;
        cursor.at += size;
        cursor.character += units;
    }
    return TextPosition{static_cast<std::int64_t>(line), cursor.character};
}

TextPosition positionAt(std::string_view text, const LineIndex& lines, std::size_t offset,
                        PositionEncoding encoding)
{
    PositionCursor cursor;
    return advancePosition(cursor, text, lines, offset, encoding);
}

std::size_t offsetAt(std::string_view text, const LineIndex& lines, TextPosition position, PositionEncoding encoding)
{
    if (position.line < 0)
        return 0;
    if (static_cast<std::uint64_t>(position.line) >= lines.lineStarts.size())
        return text.size();
    const std::size_t line = static_cast<std::size_t>(position.line);
    const std::size_t end = lineEnd(text, lines, line);
    std::size_t at = lines.lineStarts[line];
    for (std::int64_t counted = 0; at < end;) {
        std::int64_t units = 0;
        const std::size_t size = characterAt(text, at, encoding, units);
        // A position between the two halves of a surrogate pair stays before the character, and a
        // negative one stops at the line's start.
        if (counted + units > position.character)
            break;
        counted += units;
        at += size;
    }
    return at;
}
