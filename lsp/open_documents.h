// The documents the client has open, by URI, as their text stands after
// each change the client sent: the text the checks read, not the files.
#pragma once

#include "text_positions.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// One open document.
struct OpenDocument {
    std::string text;
    LineIndex lines;          // of `text`, kept in step with it
    std::int64_t version = 0; // as the client numbers its changes
};

// The open documents, by URI.
using OpenDocuments = std::map<std::string, OpenDocument, std::less<>>;

// Makes the document's text `text`, whole.
void replaceText(OpenDocument& document, std::string text);

// Replaces the document's text from `start` to `end` by `text`, the two
// positions in `encoding` taken as offsetAt takes them; an end before the
// start is taken as the start.
void replaceRange(OpenDocument& document, TextPosition start, TextPosition end, std::string_view text,
                  PositionEncoding encoding);
