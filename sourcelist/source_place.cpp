#include "source_place.h"

#include <algorithm>

TextPlace placeOf(std::string_view text, std::size_t offset)
{
    std::string_view before = text.substr(0, offset);
    TextPlace place;
    place.line += std::count(before.begin(), before.end(), '\n');
    std::size_t lineStart = before.rfind('\n');
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    if (lineStart == 0 && text.substr(0, 3) == "\xEF\xBB\xBF" && offset >= 3)
        lineStart = 3;
    place.column = static_cast<std::int64_t>(offset - lineStart) + 1;
    return place;
}
