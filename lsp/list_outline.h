// What an editor shows of an open list besides its findings: the global
// frame indices of each animation, the outline of its animations, what a
// header or a frame name stands for, and where a frame's file is.
#pragma once

#include "json_fields.h"
#include "open_documents.h"

#include <cstddef>
#include <string_view>

// The inlay hints of `document` placed in bytes [from, to]: after each
// header's number (or the header when it has none), "first-last", the global
// indices of its animation's frames as the ANIM line gives them. Positions
// in `encoding`. Never fails.
Json listInlayHints(const OpenDocument& document, PositionEncoding encoding, std::size_t from, std::size_t to);

// The document symbols of `document`: one per animation, from its header
// through its last frame name, selected on the header's name. Never fails.
Json listDocumentSymbols(const OpenDocument& document, PositionEncoding encoding);

// The hover at `position` of `document`, the list at `uri`, as Markdown: for
// a header, its number of frames and its ANIM line; for a frame name, its
// global index and, for a "file:" URI, whether its file exists beside the
// list, its image's format and size, and the image itself. Null outside any
// header or frame name. Never fails.
Json listHover(const OpenDocument& document, std::string_view uri, TextPosition position,
               PositionEncoding encoding);

// The location of the file of the frame name at `position`, for a list at
// a "file:" URI whose frame file there is a regular file; null otherwise.
// Never fails.
Json listDefinition(const OpenDocument& document, std::string_view uri, TextPosition position,
                    PositionEncoding encoding);
