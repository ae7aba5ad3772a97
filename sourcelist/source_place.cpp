#include "source_place.h"

#include "byte_order_mark.h"

#include <algorithm>

TextPlace advancePlace(PlaceCounter& counter, std::string_view piece, std::size_t pieceOffset, std::size_t offset)
{
    if (counter.counted == 0 && pieceOffset == 0)
        counter.markSize = piece.substr(0, byteOrderMark.size()) == byteOrderMark ? byteOrderMark.size() : 0;
    offset = std::max(offset, counter.counted);
    std::string_view stretch = piece.substr(counter.counted - pieceOffset, offset - counter.counted);
    std::size_t breaks = static_cast<std::size_t>(std::count(stretch.begin(), stretch.end(), '\n'));
    if (breaks > 0) {
        counter.line += static_cast<std::int64_t>(breaks);
        counter.lineStart = counter.counted + stretch.rfind('\n') + 1;
    }
    counter.counted = offset;
    std::size_t from = counter.line == 1 && offset >= counter.markSize ? counter.markSize : counter.lineStart;
    return {counter.line, static_cast<std::int64_t>(offset - from) + 1};
}
