#include "source_list_reader.h"

#include "source_place.h"

AnimTable readSourceList(std::string_view text)
{
    AnimTable table;
    table.text = text;
    SourceCursor cursor = startSourceList(text);
    SourceToken token;
    for (;;) {
        FrameRun run = skipFrameNames(cursor);
        if (table.records.empty() && run.count > 0) {
            SourceCursor names = cursorOver(text, run);
            while (nextToken(names, token) && token.kind != TokenKind::frameName) {
            }
            table.strayFrame = token.name;
            table.strayFrameLine = placeOf(text, token.offset).line;
            table.strayFrameOffset = token.offset;
            return table;
        }
        if (!table.records.empty()) {
            AnimRecord& record = table.records.back();
            record.frames = run;
            record.last = record.first + run.count - 1;
            table.spriteCount += run.count;
        }

        if (!nextToken(cursor, token))
            return table;
        AnimRecord& record = table.records.emplace_back();
        record.name = token.name;
        record.first = table.spriteCount;
        record.last = table.spriteCount - 1;
        ++table.animCount;
        SourceCursor beforeNumber = cursor;
        if (nextToken(cursor, token) && token.kind == TokenKind::number)
            record.value = token.value;
        else
            cursor = beforeNumber;
    }
}
