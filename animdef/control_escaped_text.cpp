/*
 * Copies a name byte by byte, leaving the spelling of each escape to appendEscapedBytes.
 */
#include "control_escaped_text.h"

#include "printable_text.h"

std::string controlEscapedText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Where char is signed, 0xE9 would be negative, pass as below 0x20 and be escaped.
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte == 0x7F)
            appendEscapedBytes(shown, text.substr(at, 1));
        else
            shown += text[at];
    }
    return shown;
}
