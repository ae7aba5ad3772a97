/*
 * Decodes Windows-1252 byte by byte into UTF-8, and does so for messages only when the locale
 * calls for it.
 */
#include "message_text.h"

#include "message_encoding.h"
#include "native_path.h"

namespace {

// The characters of the bytes 0x80 to 0x9F; 0xFFFD where none is defined.
constexpr char32_t upperControls[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};


} // namespace

std::string utf8FromWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char byte : text) {
        auto b = static_cast<unsigned char>(byte);
        // Outside 0x80 to 0x9F the byte equals its code point: 0xE9 gives U+00E9, whereas 0x80
        // takes entry 0, U+20AC.
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? upperControls[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string messageText(std::string_view text)
{
    return messagesInUtf8() ? utf8FromWindows1252(text) : std::string(text);
}
