// The source list as a sequence of tokens: '#' headers, the number after
// each header and frame names, each with its place in the list. The compiler
// and the checker both read a list through this cursor, so they never
// disagree about what it says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Whether `c` separates tokens: the C locale's white space (blank, tab, line
// feed, vertical tab, form feed, carriage return). Byte arithmetic
// throughout, so that a vectorized loop stays in byte lanes.
inline bool isSeparator(unsigned char c)
{
    unsigned char fromTab = static_cast<unsigned char>(c - '\t');
    return (c == ' ') | (fromTab < 5);
}

// What a token is to the compiler.
enum class TokenKind {
    header,    // begins with '#': the rest names an animation
    number,    // the number read right after a header
    frameName, // any other token: a frame of the latest animation
    empty,     // begins with a NUL byte: read as nothing and skipped
};

// One token and where it stands.
struct SourceToken {
    TokenKind kind = TokenKind::empty;
    std::size_t offset = 0;       // byte offset of its first byte in the list
    std::string_view text;        // its bytes up to the next whitespace, as typed
    std::string_view name;        // header or frame: its name, cut at the first NUL byte
    std::size_t numberLength = 0; // number: how many bytes of `text` the number took
    float value = 0.0f;           // number: its value, rounded once to single precision
};

// A place in a source list, and whether a number may come next.
struct SourceCursor {
    std::string_view text;    // the whole list
    std::size_t pos = 0;      // where the next token is looked for
    bool afterHeader = false; // the last token was a header
};

// The frame names that follow a header (or stand before the first one), up
// to the next header or the end of the list.
struct NameRun {
    std::size_t begin = 0;      // where the run starts in the list
    std::size_t end = 0;        // where the next header (or the list) starts
    std::int64_t count = 0;     // frame names in the run
    bool asLines = false;       // the names stand one a line, with LF breaks only:
    std::size_t linesBegin = 0; // then text[linesBegin, linesEnd) plus one "\n"
    std::size_t linesEnd = 0;   // is exactly the names, each followed by "\n"
};

// A cursor at the start of `text`, past a leading UTF-8 byte order mark.
SourceCursor startSourceList(std::string_view text);

// Reads the next token into `token`. Right after a header, reads the number
// that follows it when there is one: the longest decimal prefix of the next
// token; the rest of that token is then read as a token of its own. Returns
// false at the end of the list.
bool nextToken(SourceCursor& cursor, SourceToken& token);

// Right after a header, reads the number that follows it into `token` and
// returns true. When the next token is no number, reads nothing and returns
// false; when the text ends first, `afterHeader` stays set, so that the
// number may still open the next block of the list.
bool readHeaderNumber(SourceCursor& cursor, SourceToken& token);

// Skips the frame names (and empty tokens) from the cursor up to the next
// header, which nextToken then reads, and tells what it skipped. Reads no
// number, even right after a header.
NameRun skipFrameNames(SourceCursor& cursor);

// A cursor over the tokens of `run` alone.
SourceCursor cursorOver(std::string_view text, const NameRun& run);

// The line that starts at `at` of a run read as lines, text[at, end) where
// end is its linesEnd: up to the next "\n", or to `end`; empty when at >= end.
// Inline: the checker's walk takes every line of a list through it.
inline std::string_view runLineAt(std::string_view text, std::size_t at, std::size_t end)
{
    if (at >= end)
        return {};
    const void* found = std::memchr(text.data() + at, '\n', end - at);
    std::size_t lineEnd = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : end;
    return text.substr(at, lineEnd - at);
}
