#include "source_blocks.h"

#include "source_cursor.h"
#include "temporary_stream.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

struct SourceBlocks::State {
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
    bool keepBytes = false;      // the stream is not to be read again: copy what it gives to `spool`
    // The blocks given, in order, on a temporary file, for the second reading.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool{nullptr, std::fclose};
    int spoolError = 0;          // the errno value of a failed copy to the spool, or 0
};

namespace {

using State = SourceBlocks::State;

// Marks the blocks failed with `error`; returns false.
bool fail(State& blocks, int error)
{
    blocks.failed = true;
    blocks.error = error != 0 ? error : EIO;
    return false;
}

// Reads on into buffer[filled, end of buffer); false on a read error.
bool readMore(State& blocks, std::size_t& got)
{
    std::vector<char>& buffer = blocks.buffer;
    std::size_t wanted = buffer.size() - blocks.filled;
    errno = 0;
    got = std::fread(buffer.data() + blocks.filled, 1, wanted, blocks.stream);
    blocks.filled += got;
    if (got < wanted) {
        if (std::ferror(blocks.stream))
            return fail(blocks, errno);
        blocks.ended = true;
    }
    return true;
}

// Doubles the buffer; false when the memory runs out.
bool grow(State& blocks)
{
    try {
        blocks.buffer.resize(blocks.buffer.size() * 2);
    } catch (const std::bad_alloc&) {
        return fail(blocks, ENOMEM);
    }
    return true;
}

// Reads and drops the rest of the token that buffer[0, kept) begins, up to
// the blank after it, which is kept with what follows; returns how many
// bytes were dropped, or false on a read error.
bool dropRestOfToken(State& blocks, std::size_t kept, std::size_t& dropped)
{
    std::vector<char>& buffer = blocks.buffer;
    if (kept == buffer.size() && !grow(blocks))
        return false;
    dropped = blocks.filled - kept;
    blocks.filled = kept;
    while (!blocks.ended) {
        std::size_t got = 0;
        if (!readMore(blocks, got))
            return false;
        std::size_t blank = kept;
        while (blank < blocks.filled && !isSeparator(static_cast<unsigned char>(buffer[blank])))
            ++blank;
        dropped += blank - kept;
        std::memmove(buffer.data() + kept, buffer.data() + blank, blocks.filled - blank);
        blocks.filled -= blank - kept;
        if (blocks.filled > kept)
            break;
    }
    return true;
}

// Copies `block` to the spool, made at the first block.
void spoolBlock(State& blocks, std::string_view block)
{
    if (blocks.spoolError != 0)
        return;
    errno = 0;
    if (!blocks.spool)
        blocks.spool.reset(openTemporaryStream());
    if (!blocks.spool || std::fwrite(block.data(), 1, block.size(), blocks.spool.get()) != block.size())
        blocks.spoolError = errno != 0 ? errno : EIO;
}

// Whether the blocks given are to be copied to the spool.
bool spooling(const State& blocks)
{
    return blocks.keepBytes && blocks.stream != blocks.spool.get();
}

// Gives buffer[0, end) as the block, followed in the list by `dropped`
// bytes that are not kept.
bool giveBlock(State& blocks, std::size_t end, std::size_t dropped, std::string_view& block)
{
    blocks.blockEnd = end;
    blocks.nextOffset = blocks.offset + end + dropped;
    block = std::string_view(blocks.buffer.data(), end);
    if (spooling(blocks))
        spoolBlock(blocks, block);
    return true;
}

// How many bytes the seekable stream `in` holds after its position, which
// it keeps; -1 when that cannot be told.
long bytesLeft(std::FILE* in)
{
    long at = std::ftell(in);
    if (at < 0 || std::fseek(in, 0, SEEK_END) != 0)
        return -1;
    long end = std::ftell(in);
    if (std::fseek(in, at, SEEK_SET) != 0) {
        std::clearerr(in);
        return -1;
    }
    return end >= at ? end - at : -1;
}

} // namespace

SourceBlocks::SourceBlocks() : state(std::make_unique<State>()) {}
SourceBlocks::SourceBlocks(SourceBlocks&&) noexcept = default;
SourceBlocks& SourceBlocks::operator=(SourceBlocks&&) noexcept = default;
SourceBlocks::~SourceBlocks() = default;

SourceBlocks blocksOf(std::FILE* in, std::size_t blockSize)
{
    SourceBlocks source;
    State& blocks = *source.state;
    blocks.stream = in;
    blocks.keepBytes = std::fseek(in, 0, SEEK_CUR) != 0;
    std::size_t size = blockSize > 0 ? blockSize : 1;
    if (!blocks.keepBytes) {
        // One byte more than the list holds, so that its first read meets its end.
        long left = bytesLeft(in);
        if (left >= 0 && static_cast<unsigned long>(left) < size)
            size = static_cast<std::size_t>(left) + 1;
    }
    blocks.buffer.resize(size);
    return source;
}

SourceBlocks blocksOf(std::string_view text)
{
    SourceBlocks source;
    source.state->memory = text;
    return source;
}

bool nextBlock(SourceBlocks& source, std::string_view& block)
{
    State& blocks = *source.state;
    if (!blocks.stream) {
        if (blocks.ended)
            return false;
        blocks.ended = true;
        block = blocks.memory;
        return true;
    }
    std::vector<char>& buffer = blocks.buffer;
    // What the last block left: the start of a token it would have cut.
    std::memmove(buffer.data(), buffer.data() + blocks.blockEnd, blocks.filled - blocks.blockEnd);
    blocks.filled -= blocks.blockEnd;
    blocks.blockEnd = 0;
    blocks.offset = blocks.nextOffset;
    std::size_t searched = 0; // no blank stands in buffer[0, searched)
    for (;;) {
        if (!blocks.ended && blocks.filled == buffer.size()) {
            // The buffer holds the start of one token, and no blank.
            if (const void* nul = std::memchr(buffer.data(), '\0', blocks.filled)) {
                std::size_t kept = static_cast<std::size_t>(static_cast<const char*>(nul) - buffer.data()) + 1;
                std::size_t dropped = 0;
                if (!dropRestOfToken(blocks, kept, dropped))
                    return false;
                return giveBlock(blocks, kept, dropped, block);
            }
            if (!grow(blocks))
                return false;
        }
        if (!blocks.ended) {
            std::size_t got = 0;
            if (!readMore(blocks, got))
                return false;
        }
        std::size_t end = blocks.filled;
        if (!blocks.ended) {
            while (end > searched && !isSeparator(static_cast<unsigned char>(buffer[end - 1])))
                --end;
            if (end == searched) {
                searched = blocks.filled;
                continue;
            }
        }
        if (end == 0)
            return false;
        return giveBlock(blocks, end, 0, block);
    }
}

bool blocksLeft(const SourceBlocks& source)
{
    const State& blocks = *source.state;
    return blocks.stream ? !blocks.ended || blocks.filled > blocks.blockEnd : !blocks.ended;
}

bool rewindBlocks(SourceBlocks& source)
{
    State& blocks = *source.state;
    if (spooling(blocks)) {
        if (blocks.spoolError != 0)
            return fail(blocks, blocks.spoolError);
        if (!blocks.spool) {
            // Nothing was given: an empty list.
            blocks.stream = nullptr;
            blocks.memory = {};
        } else {
            blocks.stream = blocks.spool.get();
        }
    }
    if (blocks.stream) {
        if (blocks.stream == blocks.spool.get() && std::fflush(blocks.stream) != 0)
            return fail(blocks, errno);
        if (std::fseek(blocks.stream, 0, SEEK_SET) != 0)
            return fail(blocks, errno);
        std::clearerr(blocks.stream);
        blocks.blockEnd = blocks.filled = 0;
    }
    blocks.offset = blocks.nextOffset = 0;
    blocks.ended = false;
    blocks.failed = false;
    blocks.error = 0;
    return true;
}

std::size_t blockOffset(const SourceBlocks& blocks)
{
    return blocks.state->offset;
}

bool blocksFailed(const SourceBlocks& blocks)
{
    return blocks.state->failed;
}

int blocksError(const SourceBlocks& blocks)
{
    return blocks.state->error;
}

void keepBlocksForRereading(SourceBlocks& blocks)
{
    blocks.state->keepBytes = true;
}

bool rereadsFromCopy(const SourceBlocks& blocks)
{
    return blocks.state->keepBytes;
}

bool readingFromCopy(const SourceBlocks& blocks)
{
    return blocks.state->stream && blocks.state->stream == blocks.state->spool.get();
}

std::size_t blocksRoom(const SourceBlocks& blocks)
{
    return blocks.state->buffer.capacity();
}
