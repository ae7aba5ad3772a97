/*
 * Spends the byte count piece by piece to find where writing resumes.
 */
#include "pieces_written.h"

PiecePlace advancePieces(const std::string_view* pieces, std::size_t count, PiecePlace from,
                         std::size_t written)
{
    PiecePlace at = from;
    while (at.piece < count) {
        std::size_t rest = pieces[at.piece].size() - at.byte;
        // Equality moves on: 3 bytes taken from a fresh 3-byte piece 0 give {1, 0}.
        if (written < rest) {
            at.byte += written;
            break;
        }
        written -= rest;
        ++at.piece;
        at.byte = 0;
    }
    return at;
}
