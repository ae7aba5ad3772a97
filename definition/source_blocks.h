// A source list read in blocks that end between tokens, through one buffer
// of fixed size, so that memory does not grow with the list. The list can be
// read a second time, from its start.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

inline constexpr std::size_t defaultBlockSize = std::size_t{1} << 19;

// Where the blocks come from, and the block being read: known to the
// functions below alone. Moved, never copied.
struct SourceBlocks {
    struct State;
    std::unique_ptr<State> state;

    SourceBlocks();
    SourceBlocks(SourceBlocks&&) noexcept;
    SourceBlocks& operator=(SourceBlocks&&) noexcept;
    ~SourceBlocks();
};

// Blocks of the stream `in`, positioned at the list's start, each at most
// `blockSize` bytes unless one token is longer. The buffer of a seekable
// stream that holds less is sized to what it holds.
SourceBlocks blocksOf(std::FILE* in, std::size_t blockSize = defaultBlockSize);

// The list `text`, held in memory, as one block.
SourceBlocks blocksOf(std::string_view text);

// Gives the next block: it ends just after a blank, or at the end of the
// list, so that no token is cut. A token longer than the buffer that holds a
// NUL byte is given up to and including its first NUL, and the rest of it
// is read and dropped (no byte after a NUL is part of a token's name): the
// block then ends with it, and the next one starts with the blank that
// follows it, at its true offset in the list. Returns false at the end of
// the list, and on a read error or when the buffer cannot grow for a long
// token, which set `failed` and `error`.
bool nextBlock(SourceBlocks& blocks, std::string_view& block);

// Whether bytes of the list remain after the block given last.
bool blocksLeft(const SourceBlocks& blocks);

// Goes back to the list's start for a second reading of the same tokens: a
// stream that cannot be read again is read from the copy of its blocks on
// the spool, where the dropped bytes are gone (the offsets of that reading
// count the kept bytes only). Returns false, with `failed` and `error` set,
// when the stream cannot be read again, or its copy could not be made.
bool rewindBlocks(SourceBlocks& blocks);

// Where the block given last starts in the list (0 before the first).
std::size_t blockOffset(const SourceBlocks& blocks);

// Whether a reading of the blocks failed (a read error, the memory ran out
// for a long token, a second reading that cannot be made), and the errno
// value it failed with (ENOMEM for the memory); false and 0 while none did.
bool blocksFailed(const SourceBlocks& blocks);
int blocksError(const SourceBlocks& blocks);

// Copies the blocks given from now on for the second reading even though
// the stream could be read again, as when the list's own file is about to
// be emptied and written. Call it before the first block.
void keepBlocksForRereading(SourceBlocks& blocks);

// Whether the second reading comes from the copy of the blocks rather than
// from the stream again (a stream that cannot be read again, or
// keepBlocksForRereading).
bool rereadsFromCopy(const SourceBlocks& blocks);

// Whether the blocks now come from that copy (a second reading under way).
bool readingFromCopy(const SourceBlocks& blocks);

// The bytes held for the buffer the blocks are read through.
std::size_t blocksRoom(const SourceBlocks& blocks);
