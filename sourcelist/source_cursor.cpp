#include "source_cursor.h"

#include "byte_order_mark.h"
#include "header_number.h"

#include <algorithm>
#include <cstring>

// On x86-64 Linux the scan is built twice, for AVX2 and for the baseline,
// and the loader picks the one the processor runs.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__)
#define SCAN_WITH_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define SCAN_WITH_WIDEST_VECTORS
#endif

namespace {

std::size_t skipBlanks(std::string_view text, std::size_t i)
{
    while (i < text.size() && isSeparator(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

// Eight bytes at a time while none of them can be a separator (every
// separator is below 0x21, and (word - 0x21...) & ~word & 0x80... is zero
// exactly when no byte is), then byte by byte.
std::size_t tokenEnd(std::string_view text, std::size_t i)
{
    constexpr std::uint64_t eachByte = 0x0101010101010101u;
    while (i + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if ((word - 0x21 * eachByte) & ~word & (0x80 * eachByte))
            break;
        i += 8;
    }
    while (i < text.size() && !isSeparator(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

std::string_view cutAtNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// What a stretch of a run holds, counted in one sweep the compiler vectorizes.
struct RunCounts {
    std::uint64_t names = 0;  // tokens that begin with neither a blank nor a NUL
    std::uint64_t breaks = 0; // "\n" bytes
    std::uint64_t others = 0; // blanks other than "\n", and NUL bytes
};

// Counts text[from, to); a token may begin at `runBegin` whatever precedes it.
SCAN_WITH_WIDEST_VECTORS
void countStretch(const unsigned char* text, std::size_t from, std::size_t to, std::size_t runBegin,
                  RunCounts& counts)
{
    std::size_t i = from;
    if (i < to && i == runBegin) {
        unsigned char c = text[i];
        counts.names += !isSeparator(c) && c != 0;
        counts.breaks += c == '\n';
        counts.others += (isSeparator(c) && c != '\n') || c == 0;
        ++i;
    }
    // Byte-wide counters over pieces of at most 224 bytes, so that the
    // compiler can count 16 or 32 bytes at a time.
    while (i < to) {
        std::size_t pieceEnd = std::min(to, i + 224);
        unsigned char names = 0, breaks = 0, others = 0;
        for (; i < pieceEnd; ++i) {
            unsigned char c = text[i];
            unsigned char before = text[i - 1];
            bool blank = isSeparator(c);
            names += !blank & (c != 0) & isSeparator(before);
            breaks += c == '\n';
            others += (blank & (c != '\n')) | (c == 0);
        }
        counts.names += names;
        counts.breaks += breaks;
        counts.others += others;
    }
}

// Where the first header at or after `from` begins, within text[from, to);
// `to` when there is none. A '#' begins a header when it begins a token.
std::size_t findHeader(std::string_view text, std::size_t from, std::size_t to, std::size_t runBegin)
{
    while (from < to) {
        const void* hit = std::memchr(text.data() + from, '#', to - from);
        if (!hit)
            return to;
        std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        if (at == runBegin || isSeparator(static_cast<unsigned char>(text[at - 1])))
            return at;
        from = at + 1;
    }
    return to;
}

} // namespace

SourceCursor startSourceList(std::string_view text)
{
    SourceCursor cursor{text, 0, false};
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        cursor.pos = byteOrderMark.size();
    return cursor;
}

bool nextToken(SourceCursor& cursor, SourceToken& token)
{
    const std::string_view& text = cursor.text;
    std::size_t start = skipBlanks(text, cursor.pos);
    bool afterHeader = cursor.afterHeader;
    cursor.afterHeader = false;
    if (start == text.size()) {
        cursor.pos = start;
        return false;
    }
    std::size_t end = tokenEnd(text, start);
    token.offset = start;
    token.text = text.substr(start, end - start);
    token.numberLength = 0;
    token.value = 0.0f;
    cursor.pos = end;

    if (afterHeader) {
        HeaderNumber number = parseHeaderNumber(token.text);
        if (number.length > 0) {
            token.kind = TokenKind::number;
            token.name = {};
            token.numberLength = number.length;
            token.value = number.value;
            cursor.pos = start + number.length;
            return true;
        }
    }
    if (token.text[0] == '#') {
        token.kind = TokenKind::header;
        token.name = cutAtNul(token.text.substr(1));
        cursor.afterHeader = true;
    } else if (token.text[0] == '\0') {
        token.kind = TokenKind::empty;
        token.name = {};
    } else {
        token.kind = TokenKind::frameName;
        token.name = cutAtNul(token.text);
    }
    return true;
}

bool readHeaderNumber(SourceCursor& cursor, SourceToken& token)
{
    const std::size_t before = cursor.pos;
    const bool afterHeader = cursor.afterHeader;
    if (!nextToken(cursor, token)) {
        cursor.pos = before;
        cursor.afterHeader = afterHeader;
        return false;
    }
    if (token.kind == TokenKind::number)
        return true;
    cursor.pos = before;
    cursor.afterHeader = false;
    return false;
}

NameRun skipFrameNames(SourceCursor& cursor)
{
    // Blocks small enough to stay in the cache between the search for the
    // next header and the count.
    constexpr std::size_t blockSize = std::size_t{1} << 16;
    const std::string_view text = cursor.text;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    NameRun run;
    run.begin = cursor.pos;
    run.end = text.size();
    RunCounts counts;
    for (std::size_t block = run.begin; block < text.size(); block += blockSize) {
        std::size_t blockEnd = std::min(text.size(), block + blockSize);
        std::size_t header = findHeader(text, block, blockEnd, run.begin);
        countStretch(bytes, block, header, run.begin, counts);
        if (header < blockEnd) {
            run.end = header;
            break;
        }
    }
    cursor.pos = run.end;
    cursor.afterHeader = false;
    run.count = static_cast<std::int64_t>(counts.names);

    if (counts.others == 0 && run.count > 0) {
        std::size_t leading = 0, trailing = 0;
        while (text[run.begin + leading] == '\n')
            ++leading;
        while (text[run.end - 1 - trailing] == '\n')
            ++trailing;
        if (counts.breaks - leading - trailing == counts.names - 1) {
            run.asLines = true;
            run.linesBegin = run.begin + leading;
            run.linesEnd = run.end - trailing;
        }
    }
    return run;
}

SourceCursor cursorOver(std::string_view text, const NameRun& run)
{
    return SourceCursor{text.substr(0, run.end), run.begin, false};
}
