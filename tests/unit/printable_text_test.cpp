#include "printable_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

struct TextCase {
    std::string text;
    std::string shown;
};

TEST(PrintableText, ShowsUtf8AsTypedAndEscapesWhatCouldActOrReorder)
{
    const TextCase cases[] = {
        {"", ""},
        {"hero/walk_0.png", "hero/walk_0.png"},
        {"h\xc3\xa9ros \"x\" \\", "h\xc3\xa9ros \"x\" \\"},
        {"\xe6\xad\xa9\xe3\x81\x8f/\xf0\x9f\x8f\x83.png", "\xe6\xad\xa9\xe3\x81\x8f/\xf0\x9f\x8f\x83.png"},
        {"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},
        // Control characters: C0, DEL and C1 (U+0085 NEL, U+009B CSI).
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n\x1f\x20\x7e\x7f", "\\x09\\x0d\\x0a\\x1f ~\\x7f"},
        {"a\xc2\x85" "b\xc2\x9b" "2J\xc2\x9f\xc2\xa0", "a\\xc2\\x85b\\xc2\\x9b2J\\xc2\\x9f\xc2\xa0"},
        // Bidirectional controls and line separators, with their neighbours kept.
        {"a\xe2\x80\xaeg\xe2\x80\xac", "a\\xe2\\x80\\xaeg\\xe2\\x80\\xac"},
        {"\xe2\x80\xa9\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xad", "\\xe2\\x80\\xa9\\xe2\\x80\\xaa\\xe2\\x80\\xab\\xe2\\x80\\xad"},
        {"\xe2\x81\xa6x\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\xe2\\x81\\xa6x\\xe2\\x81\\xa7\\xe2\\x81\\xa8\\xe2\\x81\\xa9"},
        {"\xe2\x80\xa8", "\\xe2\\x80\\xa8"},
        {"\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa", "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        // Invalid sequences, byte by byte: lone continuations, a truncated
        // sequence, overlong forms, surrogates, beyond U+10FFFF, Latin-1.
        {"\xe9\x80\xff", "\\xe9\\x80\\xff"},
        {"h\xe9ros", "h\\xe9ros"},
        {"\xe2\x80", "\\xe2\\x80"},
        {"\xe2\x80x", "\\xe2\\x80x"},
        {"\xc0\xaf\xc1\xbf\xe0\x80\xaf\xf0\x80\x80\xaf", "\\xc0\\xaf\\xc1\\xbf\\xe0\\x80\\xaf\\xf0\\x80\\x80\\xaf"},
        {"\xed\xa0\x80\xed\xbf\xbf", "\\xed\\xa0\\x80\\xed\\xbf\\xbf"},
        {"\xf4\x90\x80\x80\xf5\x80\x80\x80", "\\xf4\\x90\\x80\\x80\\xf5\\x80\\x80\\x80"},
        {"\xf4\x8f\xbf\xbf\xed\x9f\xbf\xee\x80\x80", "\xf4\x8f\xbf\xbf\xed\x9f\xbf\xee\x80\x80"},
        {"\xef\xbb\xbf" "a", "\xef\xbb\xbf" "a"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(printableText(c.text), c.shown) << c.text;
        EXPECT_EQ(quotedText(c.text), '"' + c.shown + '"') << c.text;
        std::string appended = "at ";
        appendQuoted(appended, c.text);
        EXPECT_EQ(appended, "at \"" + c.shown + '"') << c.text;
        // Shown as typed up to the first byte it escapes.
        const auto typed = std::mismatch(c.text.begin(), c.text.end(), c.shown.begin(), c.shown.end()).first;
        EXPECT_EQ(shownAsTypedLength(c.text), static_cast<std::size_t>(typed - c.text.begin())) << c.text;
    }
}

// The printable ASCII around a lone byte is taken eight bytes at a time:
// every byte value, at every place of a text longer than one word.
TEST(PrintableText, TellsEachLoneByteWhereverItStandsInALongText)
{
    const std::string plain = "abcdefghijklmnopqrstu";
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", value);
        const std::string shown = value >= 0x20 && value < 0x7F ? std::string(1, byte) : std::string(escaped);
        for (std::size_t at = 0; at < plain.size(); ++at) {
            std::string text = plain;
            text[at] = byte;
            EXPECT_EQ(printableText(text), plain.substr(0, at) + shown + plain.substr(at + 1)) << value << " at " << at;
            EXPECT_EQ(shownAsTypedLength(text), shown.size() == 1 ? text.size() : at) << value << " at " << at;
        }
    }
}

} // namespace
