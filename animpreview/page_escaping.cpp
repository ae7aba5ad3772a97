/*
 * Escapes text byte by byte for two places in the page, HTML and a script string, with one hex
 * table and one test for control bytes shared by both. Bytes above 0x7F pass through, which leaves
 * multi-byte characters whole.
 */
#include "page_escaping.h"

namespace {

constexpr char hex[] = "0123456789ABCDEF";

bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

} // namespace

std::string escapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        // NUL needs its own case before the default, where it would come out as "&#x00;".
        case '\0': escaped += "&#xFFFD;"; break;
        default:
            if (isControl(byte)) {
                escaped += "&#x";
                escaped += hex[byte >> 4];
                escaped += hex[byte & 0xF];
                escaped += ';';
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::string escapeScriptString(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // The test takes the unsigned byte, since a signed char above 0x7F would be negative and
        // count as below 0x20. '<' becomes "\x3C".
        if (isControl(byte) || c == '\\' || c == '"' || c == '\'' || c == '<' || c == '>' || c == '&') {
            escaped += "\\x";
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}
