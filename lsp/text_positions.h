// Places in a document's text as the protocol counts them: a line from 0
// and a character offset in the line, in UTF-8 bytes or UTF-16 code units,
// lines broken by LF, CR LF or a lone CR. The text is taken as UTF-8; a byte
// that starts no valid sequence counts as one character of its own (one
// unit in either encoding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The unit of a position's character offset, agreed at initialize.
enum class PositionEncoding { utf8, utf16 };

// A place in a document, both counted from 0.
struct TextPosition {
    std::int64_t line = 0;
    std::int64_t character = 0;
};

// Where each line of a text starts, in bytes: lineStarts[0] is 0.
struct LineIndex {
    std::vector<std::size_t> lineStarts{0};
};

// The lines of `text`.
LineIndex indexLines(std::string_view text);

// The position of byte `offset` of `text`, whose lines are `lines`. An
// offset past the end is the end; one inside a character or a line break
// is the place before it.
TextPosition positionAt(std::string_view text, const LineIndex& lines, std::size_t offset,
                        PositionEncoding encoding);

// How far positionAt has counted, so that offsets asked in increasing
// order count the text forward once.
struct PositionCursor {
    std::size_t line = 0;  // the line of byte `at`
    std::size_t at = 0;    // the byte counted up to, a character's start
    std::int64_t character = 0; // its character offset in its line
};

// positionAt, counted on from `cursor`, which it moves to `offset`'s place;
// an offset before the cursor is counted from its line's start.
TextPosition advancePosition(PositionCursor& cursor, std::string_view text, const LineIndex& lines,
                             std::size_t offset, PositionEncoding encoding);

// The byte offset of `position` in `text`, whose lines are `lines`. A line
// past the last is the end of the text; a character past its line's end
// (or a negative one) is the line's end (or start); one inside a character
// is the place before it.
std::size_t offsetAt(std::string_view text, const LineIndex& lines, TextPosition position,
                     PositionEncoding encoding);
