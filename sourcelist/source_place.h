// Lines and columns of a source list, as editors count them, counted forward
// once as the list is read, whole or block after block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A place in a text, both counted from 1; the column in bytes, not counting
// a byte order mark that opens the text.
struct TextPlace {
    std::int64_t line = 1;
    std::int64_t column = 1;
};

// How far the lines of a text are counted.
struct PlaceCounter {
    std::size_t counted = 0;   // the text's bytes before this offset are counted
    std::int64_t line = 1;     // the line that byte `counted` stands on
    std::size_t lineStart = 0; // where that line starts
    std::size_t markSize = 0;  // the byte order mark that opens the text: its size, or 0
};

// Counts on to byte `offset` of the text and returns its place. `piece`
// holds the text's bytes from byte `pieceOffset` on, and covers what is left
// to count: counter.counted <= offset <= pieceOffset + piece.size(). Bytes
// before `pieceOffset` that are not counted yet are taken to hold no line
// break (a reading in blocks drops a long token's bytes after its NUL). The
// piece that starts the text holds the whole byte order mark when there is
// one (a block of a list does: it ends after a blank). An offset before
// `counted` is counted as `counted`.
TextPlace advancePlace(PlaceCounter& counter, std::string_view piece, std::size_t pieceOffset, std::size_t offset);
