#include "source_list_reader.h"

#include "source_cursor.h"
#include "source_place.h"

#include <algorithm>

namespace {

// The table so far, and what the blocks read so far leave for the next.
struct Reading {
    AnimTable table;
    bool afterHeader = false;     // the last block ended after a header, before its number
    std::int64_t linesBefore = 0; // line breaks before the block, counted until the first header
};

// Records the stray frame of `run`, the first frame name of the list.
void recordStrayFrame(Reading& reading, std::string_view block, std::size_t blockOffset, const FrameRun& run)
{
    SourceCursor names = cursorOver(block, run);
    SourceToken token;
    while (nextToken(names, token) && token.kind != TokenKind::frameName) {
    }
    reading.table.strayFrame = token.name;
    reading.table.strayFrameLine = reading.linesBefore + placeOf(block, token.offset).line;
    reading.table.strayFrameOffset = blockOffset + token.offset;
}

// Reads one block into the table; false once the reading must stop.
bool readBlock(Reading& reading, std::string_view block, std::size_t blockOffset)
{
    AnimTable& table = reading.table;
    SourceCursor cursor = blockOffset == 0 ? startSourceList(block) : SourceCursor{block, 0, false};
    cursor.afterHeader = reading.afterHeader;
    SourceToken token;
    if (readHeaderNumber(cursor, token))
        table.records.back().value = token.value;
    // Still set when the block ended before a header's number.
    bool numberDue = cursor.afterHeader;
    for (;;) {
        FrameRun run = skipFrameNames(cursor);
        if (table.records.empty() && run.count > 0) {
            recordStrayFrame(reading, block, blockOffset, run);
            return false;
        }
        if (!table.records.empty()) {
            table.records.back().last += run.count;
            table.spriteCount += run.count;
        }
        if (!nextToken(cursor, token))
            break;
        AnimRecord& record = table.records.emplace_back();
        record.name = token.name;
        record.first = table.spriteCount;
        record.last = table.spriteCount - 1;
        ++table.animCount;
        if (readHeaderNumber(cursor, token))
            record.value = token.value;
        numberDue = cursor.afterHeader;
    }
    reading.afterHeader = numberDue;
    if (table.records.empty())
        reading.linesBefore += std::count(block.begin(), block.end(), '\n');
    return true;
}

} // namespace

AnimTable readSourceList(SourceBlocks& blocks)
{
    Reading reading;
    std::string_view block;
    while (nextBlock(blocks, block) && readBlock(reading, block, blocks.offset)) {
    }
    reading.table.unreadable = blocks.failed;
    return std::move(reading.table);
}

AnimTable readSourceList(std::string_view text)
{
    SourceBlocks blocks = blocksOf(text);
    return readSourceList(blocks);
}
