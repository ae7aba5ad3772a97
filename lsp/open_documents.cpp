/*
 * Changes a document's text and rebuilds its line index at once, since later position lookups rely
 * on both agreeing.
 */
#include "open_documents.h"

#include <algorithm>

void replaceText(OpenDocument& document, std::string text)
{
    document.text = std::move(text);
    document.lines = indexLines(document.text);
}

void replaceRange(OpenDocument& document, TextPosition start, TextPosition end, std::string_view text,
                  PositionEncoding encoding)
{
    const std::size_t from = offsetAt(document.text, document.lines, start, encoding);
    // Both offsets are found before the text changes; the maximum keeps the unsigned length from
    // wrapping.
    const std::size_t to = std::max(from, offsetAt(document.text, document.lines, end, encoding));
    document.text.replace(from, to - from, text);
    document.lines = indexLines(document.text);
}
