/*
 * Walks the text one byte or one UTF-8 character at a time, escaping or copying each step whole.
 */
#include "control_escaped_text.h"

#include "message_encoding.h"
#include "printable_text.h"

std::string controlEscapedText(std::string_view text)
{
    const bool letters = highBytesAreLetters();
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        auto byte = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        bool escaped = byte < 0x20 || byte == 0x7F;
        if (!letters && byte >= 0x80) {
            length = utf8CharacterAt(text, at, escaped);
            if (length == 0) {
                length = 1;
                // No UTF-8 character starts here, so the byte stands alone: 0x85 is escaped, 0xE9
                // is kept.
                escaped = byte <= 0x9F;
            }
        }
        if (escaped)
            appendEscapedBytes(shown, text.substr(at, length));
        else
            shown.append(text, at, length);
        at += length;
    }
    return shown;
}
