/*
 * Turns byte offsets into lines and columns by counting line breaks onward from where the previous
 * call stopped. PlaceCounter holds that progress, so offsets have to be asked for in rising order.
 */
#include "source_place.h"

#include "byte_order_mark.h"

#include <algorithm>

namespace {

// The line breaks in `text`, counted with byte-wide counters over pieces of
// at most 255 bytes, so that the compiler counts many bytes at a time.
std::size_t countBreaks(std::string_view text)
{
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = std::min(text.size(), i + 255);
        unsigned char piece = 0;
        for (; i < end; ++i)
            piece += text[i] == '\n';
        breaks += piece;
    }
    return breaks;
}

} // namespace

TextPlace advancePlace(PlaceCounter& counter, std::string_view piece, std::size_t pieceOffset, std::size_t offset)
{
    if (counter.counted == 0 && pieceOffset == 0)
        counter.markSize = piece.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;
    // Steps over a gap before the piece, which also keeps the unsigned subtractions below from
    // wrapping.
    counter.counted = std::max(counter.counted, pieceOffset);
    offset = std::max(offset, counter.counted);
    std::string_view stretch = piece.substr(counter.counted - pieceOffset, offset - counter.counted);
    std::size_t breaks = countBreaks(stretch);
    if (breaks > 0) {
        counter.line += static_cast<std::int64_t>(breaks);
        // rfind is relative to the stretch, so this needs the old value of counted, before it
        // moves to offset.
        counter.lineStart = counter.counted + stretch.rfind('\n') + 1;
    }
    counter.counted = offset;
    std::size_t from = counter.line == 1 && offset >= counter.markSize ? counter.markSize : counter.lineStart;
    return {counter.line, static_cast<std::int64_t>(offset - from) + 1};
}
