/*
 * Checks the conversion of Windows-1252 bytes to UTF-8. A table covers plain ASCII, whole French
 * messages, the range 0x80 to 0x9F and the bytes without a character there. A loop then works out
 * the expected two bytes for 0xA0 to 0xFF by arithmetic, so that this range does not rest on
 * hand-written samples alone.
 */
#include "message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ConversionCase {
    std::string windows1252;
    std::string utf8;
};

TEST(Utf8FromWindows1252, ConvertsEachByte)
{
    // A hex escape swallows the hex digits that follow it, so "\xE9" "criture" is split to keep
    // the "c" a letter. The undefined bytes each become U+FFFD, EF BF BD in UTF-8, and are not
    // dropped.
    const ConversionCase cases[] = {
        {"", ""},
        {"Erreur d'ouverture du ficher \"DefI.txt\"\n", "Erreur d'ouverture du ficher \"DefI.txt\"\n"},
        {"Erreur lors de l'\xE9" "criture", "Erreur lors de l'\xC3\xA9" "criture"},
        {"pr\xE9" "c\xE8" "de le premier en-t\xEA" "te", "pr\xC3\xA9" "c\xC3\xA8" "de le premier en-t\xC3\xAA" "te"},
        {std::string("a\0\x01\x7F", 4), std::string("a\0\x01\x7F", 4)},
        // Latin-1's half: U+00A0 to U+00FF.
        {"\xA0\xC0\xE7\xFF", "\xC2\xA0\xC3\x80\xC3\xA7\xC3\xBF"},
        // 0x80 to 0x9F: the characters Windows-1252 puts there, two or three bytes each.
        {"\x80\x82\x83\x84\x85\x86\x87", "\xE2\x82\xAC\xE2\x80\x9A\xC6\x92\xE2\x80\x9E\xE2\x80\xA6\xE2\x80\xA0\xE2\x80\xA1"},
        {"\x88\x89\x8A\x8B\x8C\x8E", "\xCB\x86\xE2\x80\xB0\xC5\xA0\xE2\x80\xB9\xC5\x92\xC5\xBD"},
        {"\x91\x92\x93\x94\x95\x96\x97", "\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x94"},
        {"\x98\x99\x9A\x9B\x9C\x9E\x9F", "\xCB\x9C\xE2\x84\xA2\xC5\xA1\xE2\x80\xBA\xC5\x93\xC5\xBE\xC5\xB8"},
        // The five bytes it leaves undefined.
        {"\x81\x8D\x8F\x90\x9D", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(utf8FromWindows1252(c.windows1252), c.utf8) << c.windows1252;
}

TEST(Utf8FromWindows1252, GivesEveryByteOfLatin1ItsCodePoint)
{
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and never end the
    // loop.
    for (int b = 0xA0; b <= 0xFF; ++b) {
        // The braces make a string of these two characters. For 0xE9 they are 0xC0 | 3 = 0xC3 and
        // 0x80 | 0x29 = 0xA9.
        std::string expected{static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
        EXPECT_EQ(utf8FromWindows1252(std::string(1, static_cast<char>(b))), expected) << b;
    }
}

} // namespace
