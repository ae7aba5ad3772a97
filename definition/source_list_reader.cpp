#include "source_list_reader.h"

#include "source_walk.h"

namespace {

// Takes the first frame name of a run: the stray frame.
struct FirstFrameName {
    FrameToken token{};
    bool frameName(const FrameToken& name)
    {
        token = name;
        return false;
    }
};

// Records the stray frame of `run`, the first frame name of the list.
void recordStrayFrame(SourceReading& reading, std::string_view block, std::size_t offset, const NameRun& run)
{
    FirstFrameName first;
    walkFrameNames(block, run, first);
    reading.table.strayFrame = first.token.name;
    TextPlace place = advancePlace(reading.places, block, offset, offset + first.token.offset);
    reading.table.strayFrameLine = place.line;
    reading.table.strayFrameColumn = place.column;
    reading.table.strayFrameOffset = offset + first.token.offset;
}

// The walk of one block into the table: runs counted, headers made records.
struct BlockReader {
    SourceReading& reading;
    std::string_view block;
    std::size_t offset;

    void number(const SourceToken& number) { reading.table.records.back().value = number.value; }

    RunVisit run(NameRun run)
    {
        AnimTable& table = reading.table;
        if (table.records.empty() && run.count > 0) {
            if (table.strayFrameLine == 0)
                recordStrayFrame(reading, block, offset, run);
            if (!reading.pastStrayFrames)
                return RunVisit::stop;
            run.count = 0;
        }
        if (run.count > 0) {
            table.records.back().last += run.count;
            table.spriteCount += run.count;
            reading.names.push_back({run, table.records.size() - 1});
        }
        return RunVisit::skip;
    }

    void header(const SourceToken& header, const SourceToken* number)
    {
        AnimTable& table = reading.table;
        AnimRecord& record = table.records.emplace_back();
        record.name = header.name;
        record.offset = offset + header.offset;
        record.first = table.spriteCount;
        record.last = table.spriteCount - 1;
        if (number)
            record.value = number->value;
    }
};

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
    BlockReader reader{reading, block, offset};
    if (!walkSourceList(cursor, reader))
        return false;
    // Still set when the block ended before a header's number.
    reading.afterHeader = cursor.afterHeader;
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
