#include "source_blocks.h"

#include "source_cursor.h"

#include <cstring>

SourceBlocks blocksOf(std::FILE* in, std::size_t blockSize)
{
    SourceBlocks blocks;
    blocks.stream = in;
    blocks.buffer.resize(blockSize > 0 ? blockSize : 1);
    blocks.keepBytes = std::fseek(in, 0, SEEK_CUR) != 0;
    return blocks;
}

SourceBlocks blocksOf(std::string_view text)
{
    SourceBlocks blocks;
    blocks.memory = text;
    return blocks;
}

bool nextBlock(SourceBlocks& blocks, std::string_view& block)
{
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
        if (!blocks.ended && blocks.filled == buffer.size())
            buffer.resize(buffer.size() * 2);
        if (!blocks.ended) {
            std::size_t wanted = buffer.size() - blocks.filled;
            std::size_t got = std::fread(buffer.data() + blocks.filled, 1, wanted, blocks.stream);
            blocks.filled += got;
            if (got < wanted) {
                if (std::ferror(blocks.stream)) {
                    blocks.failed = true;
                    return false;
                }
                blocks.ended = true;
            }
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
        blocks.blockEnd = end;
        blocks.nextOffset = blocks.offset + end;
        block = std::string_view(buffer.data(), end);
        if (blocks.keepBytes)
            blocks.kept += block;
        return true;
    }
}

bool blocksLeft(const SourceBlocks& blocks)
{
    return blocks.stream ? !blocks.ended || blocks.filled > blocks.blockEnd : !blocks.ended;
}

bool rewindBlocks(SourceBlocks& blocks)
{
    if (blocks.stream && blocks.keepBytes) {
        blocks.stream = nullptr;
        blocks.memory = blocks.kept;
    } else if (blocks.stream) {
        if (std::fseek(blocks.stream, 0, SEEK_SET) != 0)
            return false;
        std::clearerr(blocks.stream);
        blocks.blockEnd = blocks.filled = 0;
    }
    blocks.offset = blocks.nextOffset = 0;
    blocks.ended = false;
    blocks.failed = false;
    return true;
}
