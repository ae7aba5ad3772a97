#include "listed_frames.h"

#include "source_cursor.h"

#include <cstring>

void forEachListedFrame(std::string_view text, const std::function<void(const ListedFrame&)>& onFrame)
{
    SourceCursor cursor = startSourceList(text);
    SourceToken token;
    std::size_t headers = 0;
    for (;;) {
        FrameRun run = skipFrameNames(cursor);
        if (headers > 0 && run.asLines) {
            for (std::size_t at = run.linesBegin; at < run.linesEnd;) {
                const void* found = std::memchr(text.data() + at, '\n', run.linesEnd - at);
                std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                                        : run.linesEnd;
                std::string_view name = text.substr(at, end - at);
                onFrame({name, name, at, headers - 1});
                at = end + 1;
            }
        } else if (headers > 0) {
            SourceCursor names = cursorOver(text, run);
            while (nextToken(names, token))
                if (token.kind != TokenKind::empty)
                    onFrame({token.name, token.text, token.offset, headers - 1});
        }
        if (!nextToken(cursor, token))
            break;
        ++headers;
        readHeaderNumber(cursor, token);
    }
}
