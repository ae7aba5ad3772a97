// The one walk of a source list, as the compiler reads it: a run of frame
// names, then a header, then its number, again and again to the end. A
// visitor is told of what the walk meets, each piece with its offset in the
// list; templates, so that the visitor's steps are inlined into the walk.
//
// A visitor V has
//   RunVisit run(const NameRun& run);
//       each run of frame names (the stretch before each header, and the
//       one after the last), empty ones included; tells the walk what to do
//       with its names.
//   void header(const SourceToken& header, const SourceToken* number);
//       each header, with the number that follows it (null when none does).
// and may have
//   void number(const SourceToken& number);
//       the number that opens the text, when the cursor starts right after
//       a header (a list read in blocks).
//   void frameName(const FrameToken& name);     (or bool: false stops the run)
//   void emptyToken(const FrameToken& token);
//       each frame name and each token read as nothing of a run whose
//       names the visitor asked for, in order;
//   void nameLines(std::string_view lines);
//       a run of names one a line told at once, as its lines: each name
//       followed by "\n", but the last, which the text ends.
#pragma once

#include "source_cursor.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

// What the walk does with the names of a run.
enum class RunVisit {
    skip,  // goes on to the header that ends the run
    names, // tells each name and empty token of the run
    stop,  // ends the walk
};

// A frame name, or a token read as nothing, of a run.
struct FrameToken {
    std::size_t offset = 0; // where it begins in the list
    std::string_view text;  // its bytes up to the next blank, as typed
    std::string_view name;  // a frame name: cut at its first NUL byte; a token read as nothing: empty
};

// Tells `visitor` the names and empty tokens of `run`, which stands in
// `text`: a run of names one a line as its lines (nameLines), when the
// visitor takes them so, or line by line, else token by token. Returns false
// when the visitor's frameName stopped it. Never fails.
template <class Visitor>
bool walkFrameNames(std::string_view text, const NameRun& run, Visitor& visitor)
{
    auto tell = [&visitor](const FrameToken& token) {
        if constexpr (std::is_same_v<decltype(visitor.frameName(token)), bool>)
            return visitor.frameName(token);
        else {
            visitor.frameName(token);
            return true;
        }
    };
    if (run.asLines) {
        if constexpr (requires { visitor.nameLines(text); }) {
            if (run.count > 0)
                visitor.nameLines(text.substr(run.linesBegin, run.linesEnd - run.linesBegin));
            return true;
        } else {
            for (std::size_t at = run.linesBegin; at < run.linesEnd;) {
                const std::string_view name = runLineAt(text, at, run.linesEnd);
                if (!tell(FrameToken{at, name, name}))
                    return false;
                at += name.size() + 1;
            }
            return true;
        }
    }
    SourceCursor names = cursorOver(text, run);
    SourceToken token;
    while (nextToken(names, token)) {
        if (token.kind != TokenKind::empty) {
            if (!tell(FrameToken{token.offset, token.text, token.name}))
                return false;
        } else if constexpr (requires { visitor.emptyToken(FrameToken{}); }) {
            visitor.emptyToken(FrameToken{token.offset, token.text, {}});
        }
    }
    return true;
}

// Walks the list from `cursor` to its end, telling `visitor` of each run,
// header and number (and of the names of the runs it asks for). Returns
// false when the visitor stopped the walk, the cursor then at the end of
// the run it stopped at. At the end, `cursor.afterHeader` tells that the
// text ended after a header, before its number. Never fails.
template <class Visitor>
bool walkSourceList(SourceCursor& cursor, Visitor& visitor)
{
    SourceToken header, number;
    if (cursor.afterHeader && readHeaderNumber(cursor, number)) {
        if constexpr (requires { visitor.number(number); })
            visitor.number(number);
    }
    for (;;) {
        const bool numberDue = cursor.afterHeader;
        const NameRun run = skipFrameNames(cursor);
        const RunVisit visit = visitor.run(run);
        if (visit == RunVisit::stop)
            return false;
        if constexpr (requires { visitor.frameName(FrameToken{}); }) {
            if (visit == RunVisit::names)
                walkFrameNames(cursor.text, run, visitor);
        }
        if (!nextToken(cursor, header)) {
            cursor.afterHeader = numberDue;
            return true;
        }
        const bool numbered = readHeaderNumber(cursor, number);
        visitor.header(header, numbered ? &number : nullptr);
    }
}
