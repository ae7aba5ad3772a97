// A source list read in blocks that end between tokens, through one buffer
// of fixed size, so that memory does not grow with the list. The list can be
// read a second time, from its start.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

inline constexpr std::size_t defaultBlockSize = std::size_t{1} << 19;

// Where the blocks come from, and the block being read.
struct SourceBlocks {
    std::FILE* stream = nullptr; // read through `buffer`; null: `memory` is the one block
    std::string_view memory;     // the whole list, when it is held in memory
    std::vector<char> buffer;    // the block, then the start of a token it cut
    std::size_t blockEnd = 0;    // the block given last is buffer[0, blockEnd)...
    std::size_t filled = 0;      // ...and the bytes after it, up to `filled`, are kept for the next
    std::size_t offset = 0;      // where the block given last starts in the list
    std::size_t nextOffset = 0;  // where the next one starts
    bool ended = false;          // the stream has met its end
    bool failed = false;         // a read failed...
    int error = 0;               // ...with this errno value (ENOMEM: the memory ran out), or 0
    bool keepBytes = false;      // the stream cannot be read again: copy what it gives to `spool`
    // The blocks given, in order, on a temporary file, for the second reading.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool{nullptr, std::fclose};
    int spoolError = 0;          // the errno value of a failed copy to the spool, or 0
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
