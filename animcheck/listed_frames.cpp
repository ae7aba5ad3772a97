/*
 * Walks the source list as alternating runs of frame names and headers, passing each name after a
 * header to the callback. The header count supplies the animation number.
 */
#include "listed_frames.h"

#include "source_cursor.h"


void forEachListedFrame(std::string_view text, const std::function<void(const ListedFrame&)>& onFrame)
{
    SourceCursor cursor = startSourceList(text);
    SourceToken token;
    std::size_t headers = 0;
    for (;;) {
        FrameRun run = skipFrameNames(cursor);
        if (headers > 0 && run.asLines) {
            for (std::size_t at = run.linesBegin; at < run.linesEnd;) {
                std::string_view name = runLineAt(text, at, run.linesEnd);
                onFrame({name, at, headers - 1});
                // The extra one steps over the byte that ends the line.
                at += name.size() + 1;
            }
        } else if (headers > 0) {
            // `cursor` already stands past the run, so a second cursor reads its names.
            SourceCursor names = cursorOver(text, run);
            while (nextToken(names, token))
                if (token.kind != TokenKind::empty)
                    onFrame({token.name, token.offset, headers - 1});
        }
        if (!nextToken(cursor, token))
            break;
        ++headers;
        readHeaderNumber(cursor, token);
    }
}
