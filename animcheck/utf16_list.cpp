/*
 * Tells UTF-16 from byte text by its byte order mark or, without one, by which side of the leading
 * byte pairs is NUL.
 */
#include "utf16_list.h"

#include <algorithm>
#include <cstddef>

bool isUtf16Text(std::string_view text)
{
    if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF")
        return true;
    const std::size_t pairs = std::min<std::size_t>(text.size() / 2, 8);
    if (pairs < 2)
        return false;
    bool littleEndian = true, bigEndian = true;
    for (std::size_t i = 0; i < pairs; ++i) {
        const bool lowIsNul = text[2 * i] == '\0', highIsNul = text[2 * i + 1] == '\0';
        // "#a" in little endian is 23 00 61 00: only littleEndian stays true.
        littleEndian &= !lowIsNul && highIsNul;
        bigEndian &= lowIsNul && !highIsNul;
    }
    return littleEndian || bigEndian;
}
