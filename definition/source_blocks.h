// A source list read in blocks that end between tokens, through one buffer
// of fixed size, so that memory does not grow with the list. The list can be
// read a second time, from its start.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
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
    bool failed = false;         // a read failed
    bool keepBytes = false;      // the stream cannot be read again: keep what it gives in `kept`
    std::string kept;
};

// Blocks of the stream `in`, positioned at the list's start, each at most
// `blockSize` bytes unless one token is longer.
SourceBlocks blocksOf(std::FILE* in, std::size_t blockSize = defaultBlockSize);

// The list `text`, held in memory, as one block.
SourceBlocks blocksOf(std::string_view text);

// Gives the next block: it ends just after a blank, or at the end of the
// list, so that no token is cut. Returns false at the end of the list, and
// on a read error, which sets `failed`.
bool nextBlock(SourceBlocks& blocks, std::string_view& block);

// Whether bytes of the list remain after the block given last.
bool blocksLeft(const SourceBlocks& blocks);

// Goes back to the list's start for a second reading of the same bytes.
// Returns false when the stream cannot be read again.
bool rewindBlocks(SourceBlocks& blocks);
