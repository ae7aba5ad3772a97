/*
 * Sends a list of memory pieces to a stream in order. On Windows they go through fwrite; elsewhere
 * writev gathers them from where they lie, and a place made of a piece index and a byte within it
 * carries the progress from call to call. A stream without a descriptor falls back to fwrite.
 */
#include "write_pieces.h"

namespace {

bool writeThroughStream(std::FILE* stream, const std::string_view* pieces, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (std::fwrite(pieces[i].data(), 1, pieces[i].size(), stream) != pieces[i].size())
            return false;
    return std::ferror(stream) == 0;
}

} // namespace

#ifdef _WIN32

bool writePieces(std::FILE* stream, const std::string_view* pieces, std::size_t count)
{
    return writeThroughStream(stream, pieces, count);
}

#else

#include "pieces_written.h"

#include <cerrno>
#include <sys/uio.h>
#include <unistd.h>

bool writePieces(std::FILE* stream, const std::string_view* pieces, std::size_t count)
{
    constexpr std::size_t perCall = 1024;
    const int out = fileno(stream);
    if (out < 0)
        return writeThroughStream(stream, pieces, count);
    // Bytes still buffered in the stream must reach the descriptor first, or they would land after
    // the pieces.
    if (std::fflush(stream) != 0)
        return false;
    PiecePlace at;
    while (at.piece < count) {
        iovec vectors[perCall];
        std::size_t used = 0;
        for (std::size_t i = at.piece; i < count && used < perCall; ++i) {
            // Only the first piece of a batch can be partly written, when the previous call
            // stopped inside it.
            std::size_t skip = i == at.piece ? at.byte : 0;
            vectors[used].iov_base = const_cast<char*>(pieces[i].data() + skip);
            vectors[used].iov_len = pieces[i].size() - skip;
            ++used;
        }
        ssize_t written = writev(out, vectors, static_cast<int>(used));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at = advancePieces(pieces, count, at, static_cast<std::size_t>(written));
    }
    return true;
}

#endif
