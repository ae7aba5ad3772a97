// Feeds arbitrary bytes to the source list reader and the definition file
// writer, then reads the definition file back and checks its contract: the
// "SPRITES" count is the number of names listed, the "ANIM" ranges start at 0,
// follow one another and match their blocks, and every header and name is
// taken from the input, in order, with nothing but header numbers, a leading
// byte order mark, and what follows a NUL byte in a token left out.
#include "byte_order_mark.h"
#include "definition_file_writer.h"
#include "fuzz_check.h"
#include "fuzz_streams.h"
#include "source_list_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Puts into `parts` (emptied first) the pieces of `text` between `separator`s.
void split(std::string_view text, char separator, std::vector<std::string_view>& parts)
{
    parts.clear();
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

std::int64_t toInteger(std::string_view text)
{
    require(!text.empty() && text.size() < 20, "an index is a short decimal");
    std::int64_t value = 0;
    for (char c : text) {
        require(c >= '0' && c <= '9', "an index is made of digits");
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isDigit(std::string_view text, std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; }

// The length of the header number at the start of `text`, the longest prefix
// of the form [+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits]; 0 when none.
std::size_t numberLength(std::string_view text)
{
    std::size_t at = text.size() > 0 && (text[0] == '+' || text[0] == '-');
    std::size_t integer = at;
    while (isDigit(text, at))
        ++at;
    bool digits = at > integer;
    if (at < text.size() && text[at] == '.' && (digits || isDigit(text, at + 1))) {
        for (++at; isDigit(text, at); ++at)
            digits = true;
    }
    if (!digits)
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1 + (at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-'));
        if (isDigit(text, exponent)) {
            for (at = exponent; isDigit(text, at); ++at) {
            }
        }
    }
    return at;
}

// Walks the input in step with what the definition file says it held.
struct InputCursor {
    std::string_view input;
    std::size_t pos = 0;
    bool afterHeader = false;
    std::string_view headerValue; // the last header's value, as the file writes it

    // Skips blanks and, right after a header, its number and the blanks after
    // it, checking the value written against the C library's nearest float.
    void skipIgnorable()
    {
        skipBlanksAndEmptyTokens();
        if (afterHeader) {
            std::string number(input.substr(pos, numberLength(input.substr(pos))));
            char expected[64];
            std::snprintf(expected, sizeof expected, "%f", number.empty() ? 0.0 : double(std::strtof(number.c_str(), nullptr)));
            require(headerValue == expected, "the value is the number after the header, rounded once to a float");
            afterHeader = false;
            pos += number.size();
            skipBlanksAndEmptyTokens();
        }
    }

    // Skips blanks and the tokens that begin with a NUL byte, which are nothing.
    void skipBlanksAndEmptyTokens()
    {
        for (;;) {
            while (pos < input.size() && isBlank(input[pos]))
                ++pos;
            if (pos == input.size() || input[pos] != '\0' || afterHeader)
                return;
            while (pos < input.size() && !isBlank(input[pos]))
                ++pos;
        }
    }

    // Takes `item`, which must come next in the input and end where its token
    // ends; a header's `value` is checked against the number after it.
    void take(std::string_view item, bool isHeader, std::string_view value = {})
    {
        skipIgnorable();
        std::size_t end = pos + item.size();
        require(input.substr(pos, item.size()) == item
                    && (end == input.size() || isBlank(input[end]) || input[end] == '\0'),
                "every header and name comes from the input, in order, cut at a NUL byte");
        require(item.find('\0') == std::string_view::npos, "no name holds a NUL byte");
        while (end < input.size() && !isBlank(input[end]))
            ++end;
        pos = end;
        afterHeader = isHeader;
        headerValue = value;
    }

    // Checks that nothing but blanks and a last header's number is left.
    void finish()
    {
        skipIgnorable();
        require(pos == input.size(), "nothing of the input is left out");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const std::string_view input =
        whole.substr(0, byteOrderMark.size()) == byteOrderMark ? whole.substr(byteOrderMark.size()) : whole;
    AnimTable table = readSourceList(whole);
    // Read from a stream in tiny blocks, the list gives the same table and file.
    std::FILE* in = openBytes(data, size);
    SourceBlocks blocks = blocksOf(in, 1 + size % 7);
    AnimTable streamed = readSourceList(blocks);
    require(!streamed.unreadable && streamed.strayFrameLine == table.strayFrameLine
                && streamed.strayFrame == table.strayFrame && streamed.strayFrameOffset == table.strayFrameOffset
                && streamed.spriteCount == table.spriteCount && streamed.records.size() == table.records.size(),
            "blocks read as the whole list reads");
    for (std::size_t i = 0; i < table.records.size(); ++i)
        require(streamed.records[i].name == table.records[i].name && streamed.records[i].last == table.records[i].last
                    && std::memcmp(&streamed.records[i].value, &table.records[i].value, sizeof(float)) == 0,
                "blocks read the animations as the whole list reads them");

    // In one reading, the count's width guessed from a size that may be far
    // off: written whole when the guess holds, else left to a second reading.
    std::FILE* once = openBytes(data, size);
    SourceBlocks onceBlocks = blocksOf(once, 1 + size % 5);
    AnimTable onceTable;
    WriteOutcome onceOutcome = WriteOutcome::written;
    // A real file, as the count is filled in by going back to its start
    // (a stream in memory reports only the bytes up to its position): one
    // kept in memory, which serves every input, emptied before each.
    static std::FILE* const onceOut = fdopen(memfd_create("Def.txt", 0), "w+");
    require(onceOut != nullptr, "a file in memory opens");
    require(ftruncate(fileno(onceOut), 0) == 0 && std::fseek(onceOut, 0, SEEK_SET) == 0,
            "the file in memory empties");
    onceOutcome = readAndWriteDefinitionFile(onceOut, onceBlocks, onceTable, size * (size > 0 ? data[0] % 4 : 0));
    static std::string onceFile;
    onceFile.clear();
    std::rewind(onceOut);
    char piece[4096];
    for (std::size_t got; (got = std::fread(piece, 1, sizeof piece, onceOut)) > 0;)
        onceFile.append(piece, got);
    std::fclose(once);
    require(onceTable.strayFrameLine == table.strayFrameLine && onceTable.spriteCount == table.spriteCount
                && (onceOutcome == WriteOutcome::listRefused) == (table.strayFrameLine > 0),
            "one reading reads the list as the whole list reads");
    // The definition file as made in memory, made once when first asked.
    std::string expected;
    auto expectedFile = [&]() -> const std::string& {
        if (expected.empty())
            expected = definitionFileText(table, whole);
        return expected;
    };
    require(onceOutcome != WriteOutcome::written || onceFile == expectedFile(),
            "one reading writes the file the second reading writes");
    require(onceOutcome != WriteOutcome::outputFailed && onceOutcome != WriteOutcome::sourceChanged,
            "memory writes, and the list does not change");

    if (table.strayFrameLine > 0) {
        InputCursor first{input, 0, false, {}};
        first.skipBlanksAndEmptyTokens();
        require(input[first.pos] != '#', "the stray frame comes before any header");
        first.take(table.strayFrame, false);
        std::fclose(in);
        return 0;
    }

    require(rewindBlocks(blocks), "the stream rewinds");
    const std::string file = captured([&](std::FILE* out) {
        require(writeDefinitionFile(out, table, blocks) == WriteOutcome::written, "memory writes");
    });
    std::fclose(in);
    require(file == expectedFile(), "the file written and the text in memory agree");

    // Kept from input to input, as their room is.
    static std::vector<std::string_view> lines, fields;
    static std::string header;
    split(file, '\n', lines);
    require(lines.size() >= 3 && lines.back().empty(), "the file ends with a line break");
    lines.pop_back();
    require(lines[0].substr(0, 8) == "SPRITES " && lines[1].empty(), "the count line comes first");
    const std::int64_t spriteCount = toInteger(lines[0].substr(8));

    // The "ANIM" lines close the file; names hold no blank, so none looks like one.
    std::size_t animStart = lines.size();
    while (animStart > 2 && lines[animStart - 1].substr(0, 5) == "ANIM ")
        --animStart;
    require(animStart > 2 || lines.size() == 2, "an empty table is the count line alone");

    InputCursor cursor{input, 0, false, {}};
    std::size_t line = 2;
    std::int64_t next = 0;
    for (std::size_t a = animStart; a < lines.size(); ++a) {
        split(lines[a], ' ', fields);
        require(fields.size() == 5, "an ANIM line has five fields");
        const std::int64_t first = toInteger(fields[2]);
        const std::int64_t last = fields[3] == "-1" ? -1 : toInteger(fields[3]);
        require(first == next && last >= first - 1, "the ranges start at 0 and follow one another");
        header.assign("#").append(fields[1]);
        cursor.take(header, true, fields[4]);
        for (std::int64_t k = first; k <= last; ++k, ++line) {
            require(line < animStart && !lines[line].empty(), "a block holds as many names as its range");
            cursor.take(lines[line], false);
        }
        require(line < animStart && lines[line].empty(), "an empty line ends each block");
        ++line;
        next = last + 1;
    }
    require(line == animStart || animStart == lines.size(), "no line stands between the blocks and the ANIM lines");
    require(spriteCount == next, "the count is the number of names listed");
    cursor.finish();
    return 0;
}
