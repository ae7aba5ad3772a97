// A source list saved as UTF-16 text, as Windows Notepad's "Unicode" saves it.
#pragma once

#include <string_view>

// Whether `text` is UTF-16 text: it opens with a UTF-16 byte order mark (FF FE
// or FE FF), or its first two to eight pairs of bytes each hold one NUL
// byte, on the same side (ASCII characters in UTF-16, little or big endian).
bool isUtf16Text(std::string_view text);
