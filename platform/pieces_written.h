// Where a write of many pieces stands after the system took some of its bytes.
#pragma once

#include <cstddef>
#include <string_view>

// A place in a sequence of pieces: bytes [0, byte) of pieces[piece] are written.
struct PiecePlace {
    std::size_t piece = 0;
    std::size_t byte = 0;
};

// The place reached from `from` once `written` more bytes of the `count`
// pieces were taken, in order; empty pieces on the way are passed over.
// `written` beyond what is left ends at {count, 0}.
PiecePlace advancePieces(const std::string_view* pieces, std::size_t count, PiecePlace from,
                         std::size_t written);
