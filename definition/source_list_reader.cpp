#include "source_list_reader.h"

namespace {

// Records the stray frame of `run`, the first frame name of the list.
void recordStrayFrame(SourceReading& reading, std::string_view block, std::size_t offset, const FrameRun& run)
{
    SourceCursor names = cursorOver(block, run);
    SourceToken token;
    while (nextToken(names, token) && token.kind != TokenKind::frameName) {
    }
    reading.table.strayFrame = token.name;
    TextPlace place = advancePlace(reading.places, block, offset, offset + token.offset);
    reading.table.strayFrameLine = place.line;
    reading.table.strayFrameColumn = place.column;
    reading.table.strayFrameOffset = offset + token.offset;
}

} // namespace

bool readSourceBlock(SourceReading& reading, std::string_view block, std::size_t offset)
{
    AnimTable& table = reading.table;
    reading.names.clear();
    if (offset == 0) {
        // Room for the animations and runs of a small list, which then never grow.
        table.records.reserve(16);
        reading.names.reserve(16);
    }
    SourceCursor cursor = offset == 0 ? startSourceList(block) : SourceCursor{block, 0, false};
    cursor.afterHeader = reading.afterHeader;
    SourceToken token;
    if (readHeaderNumber(cursor, token))
        table.records.back().value = token.value;
    // Still set when the block ended before a header's number.
    bool numberDue = cursor.afterHeader;
    for (;;) {
        FrameRun run = skipFrameNames(cursor);
        if (table.records.empty() && run.count > 0) {
            if (table.strayFrameLine == 0)
                recordStrayFrame(reading, block, offset, run);
            if (!reading.pastStrayFrames)
                return false;
            run.count = 0;
        }
        if (run.count > 0) {
            table.records.back().last += run.count;
            table.spriteCount += run.count;
            reading.names.push_back({run, table.records.size() - 1});
        }
        if (!nextToken(cursor, token))
            break;
        AnimRecord& record = table.records.emplace_back();
        record.name = token.name;
        record.offset = offset + token.offset;
        record.first = table.spriteCount;
        record.last = table.spriteCount - 1;
        if (readHeaderNumber(cursor, token))
            record.value = token.value;
        numberDue = cursor.afterHeader;
    }
    reading.afterHeader = numberDue;
    if (table.records.empty())
        advancePlace(reading.places, block, offset, offset + block.size());
    return true;
}

AnimTable readSourceList(SourceBlocks& blocks)
{
    SourceReading reading;
    std::string_view block;
    while (nextBlock(blocks, block) && readSourceBlock(reading, block, blockOffset(blocks))) {
    }
    reading.table.unreadable = blocksFailed(blocks);
    return std::move(reading.table);
}

AnimTable readSourceList(std::string_view text, bool pastStrayFrames)
{
    SourceReading reading;
    reading.pastStrayFrames = pastStrayFrames;
    readSourceBlock(reading, text, 0);
    return std::move(reading.table);
}
