// Names typed by people, made safe for the two places the page holds them.
#pragma once

#include <string>
#include <string_view>

// Returns `text` for HTML text or a quoted attribute value: & < > " ' and
// every byte below 0x20 or 0x7F written as character references (NUL as
// U+FFFD, which is what a browser shows for it); other bytes unchanged.
std::string escapeHtml(std::string_view text);

// Returns `text` for the inside of a double-quoted JavaScript string in a
// <script> element: \ " ' < > & and every byte below 0x20 or 0x7F written as
// \xNN escapes, so that the string can neither end early nor close the
// element; other bytes unchanged.
std::string escapeScriptString(std::string_view text);
