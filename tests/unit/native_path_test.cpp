/*
 * Checks the conversions between UTF-8 names, UTF-16 text and the system's path type, and the
 * rewriting of long Windows paths. The strict conversions give no value for malformed input, while
 * utf8FromUtf16Replacing puts U+FFFD in place of a lone surrogate. Valid text must give the same
 * answer from both. The path form is tested on plain UTF-16 strings, so it needs no such files to
 * exist.
 */
#include "native_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TextPair {
    std::string utf8;
    std::u16string utf16;
};

TEST(NativePath, ConvertsUtf8AndUtf16BothWays)
{
    // The last case takes the first or last character of the UTF-8 lengths: U+007F is the last of
    // one byte, U+0080 and U+07FF bound two, U+0800 and U+FFFF three, U+10000 and U+10FFFF four.
    // From U+10000 on UTF-16 needs a pair: U+1F3AE is D83C DFAE.
    const TextPair cases[] = {
        {"", u""},
        {"DefI.txt", u"DefI.txt"},
        {"H\xc3\xa9l\xc3\xa8ne/\xc5\x81ukasz", u"H\u00e9l\u00e8ne/\u0141ukasz"},
        {"\xe3\x82\xb9\xe3\x83\x97\xe3\x83\xa9\xe3\x82\xa4\xe3\x83\x88", u"\u30b9\u30d7\u30e9\u30a4\u30c8"},
        {"\xf0\x9f\x8e\xae.png", u"\U0001f3ae.png"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
         u"\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010ffff"},
    };
    for (const TextPair& c : cases) {
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(utf8FromUtf16Replacing(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(NativePath, RefusesWhatIsNoUtf8)
{
    // An overlong form spells a character in more bytes than it needs: C0 AF would decode to 0x2F,
    // "/". Such forms are refused, not shortened.
    const std::string cases[] = {
        "h\xe9ros",             // a Windows-1252 letter
        "\x80",                 // a continuation byte alone
        "\xc3",                 // a character cut short at the end
        "\xe3\x82z",            // and before the next
        "\xc0\xaf",             // an overlong "/"
        "\xe0\x80\xaf",         // another
        "\xf0\x80\x80\xaf",     // and another
        "\xed\xa0\x80",         // a high surrogate
        "\xed\xbf\xbf",         // a low one
        "\xf4\x90\x80\x80",     // beyond U+10FFFF
        "\xf8\x88\x80\x80\x80", // a five-byte form
        "\xff\xfe#",
    };
    for (const std::string& c : cases)
        EXPECT_EQ(utf16FromUtf8(c), std::nullopt) << c;
}

TEST(NativePath, RefusesUnpairedSurrogatesOrReplacesThem)
{
    const TextPair cases[] = {
        {"a\xef\xbf\xbd", std::u16string(u"a") + char16_t(0xd800)},
        {"\xef\xbf\xbd" "b", std::u16string(1, char16_t(0xdc00)) + u"b"},
        {"\xef\xbf\xbd\xef\xbf\xbd", std::u16string{char16_t(0xdc00), char16_t(0xd800)}},
        {"\xef\xbf\xbd" "x", std::u16string{char16_t(0xdbff), u'x'}},
    };
    for (const TextPair& c : cases) {
        EXPECT_EQ(utf8FromUtf16(c.utf16), std::nullopt) << c.utf8;
        EXPECT_EQ(utf8FromUtf16Replacing(c.utf16), c.utf8) << c.utf8;
    }
}

struct FormCase {
    std::u16string full;
    std::u16string form;
};

TEST(NativePath, PutsLongFullPathsInTheExtendedLengthForm)
{
    const std::u16string part(120, u'\u00e9');
    // With the three characters of "C:\" this makes 247, the longest path left alone; one more
    // letter makes 248.
    const std::u16string longest(247 - 3, u'a');
    // Windows does not normalize a path that starts with \\?\, so slashes, ".", ".." and doubled
    // separators have to be resolved before the prefix goes on. A ".." at the drive's root is
    // dropped. "C:" without a separator is relative to the drive's current folder, so it is not a
    // full path and stays unchanged.
    const FormCase cases[] = {
        // Short paths, whatever their form, stay as they are.
        {u"C:\\jeu\\Def.txt", u"C:\\jeu\\Def.txt"},
        {u"C:/jeu/../Def.txt", u"C:/jeu/../Def.txt"},
        {u"C:\\" + longest, u"C:\\" + longest},
        // From 248 characters on, the form that the wide API opens at any length.
        {u"C:\\" + longest + u"b", u"\\\\?\\C:\\" + longest + u"b"},
        {u"C:/" + part + u"/" + part + u"/Def.txt", u"\\\\?\\C:\\" + part + u"\\" + part + u"\\Def.txt"},
        {u"Z:\\" + part + u"\\.\\x\\..\\" + part + u"\\\\Def.txt", u"\\\\?\\Z:\\" + part + u"\\" + part + u"\\Def.txt"},
        {u"C:\\..\\" + part + u"\\" + part + u"\\" + part, u"\\\\?\\C:\\" + part + u"\\" + part + u"\\" + part},
        {u"\\\\server\\share\\" + part + part + u"\\" + part + u"\\Def.txt",
         u"\\\\?\\UNC\\server\\share\\" + part + part + u"\\" + part + u"\\Def.txt"},
        {u"//server/share/" + part + part + u"/" + part + u"/Def.txt",
         u"\\\\?\\UNC\\server\\share\\" + part + part + u"\\" + part + u"\\Def.txt"},
        // A path already in a device's form, or not full, as it is.
        {u"\\\\?\\C:\\" + part + u"\\" + part + u"\\" + part, u"\\\\?\\C:\\" + part + u"\\" + part + u"\\" + part},
        {u"\\\\.\\pipe\\" + part + part + part, u"\\\\.\\pipe\\" + part + part + part},
        {part + u"\\" + part + u"\\" + part, part + u"\\" + part + u"\\" + part},
        {u"C:" + part + part + part, u"C:" + part + part + part},
        {u"\\\\\\" + part + part + part, u"\\\\\\" + part + part + part},
    };
    // The trace uses the replacing conversion because it gives a plain string that can be printed.
    for (const FormCase& c : cases)
        EXPECT_EQ(extendedLengthForm(c.full), c.form) << utf8FromUtf16Replacing(c.full);
}

TEST(NativePath, OpensAFileByTheNameItHolds)
{
    // The second name mixes letters of two and three bytes; the round trip through the path type
    // must return its exact bytes.
    const std::string names[] = {"DefI.txt", "H\xc3\xa9l\xc3\xa8ne/\xc5\x81ukasz-\xe3\x82\xb9.txt"};
    for (const std::string& name : names)
        EXPECT_EQ(nameFromPath(nativePath(name)), name);
}

} // namespace
