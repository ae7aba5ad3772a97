#include "definition_file_writer.h"

#include "definition_keywords.h"
#include "source_cursor.h"
#include "source_list_reader.h"
#include "source_walk.h"
#include "write_pieces.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t madeLimit = std::size_t{1} << 20;
constexpr std::size_t pieceLimit = 4096;

// A piece of the output: bytes of the source text where `text` is set, else
// bytes made here, made[offset, offset + size).
struct Piece {
    const char* text;
    std::size_t offset;
    std::size_t size;
};

// The output on its way to a stream, handed over in large batches of
// pieces; with no stream, every byte is gathered in `made`.
struct PieceOutput {
    std::FILE* stream = nullptr;
    std::string made;
    std::vector<Piece> pieces;
    bool failed = false;
};

// An output to `stream`, its room for a batch made as the batch grows.
PieceOutput streamOutput(std::FILE* stream)
{
    PieceOutput output;
    output.stream = stream;
    return output;
}

// Makes room in `made` for `more` bytes: doubled while the batch is small,
// then a batch's full size at once (so that a large output never holds two
// large copies), or what these bytes need if more.
void makeRoom(PieceOutput& output, std::size_t more)
{
    constexpr std::size_t smallRoom = std::size_t{1} << 16;
    std::string& made = output.made;
    std::size_t needed = made.size() + more;
    if (!output.stream || needed <= made.capacity())
        return;
    std::size_t room = needed <= smallRoom ? std::min(std::max(made.capacity() * 2, needed), smallRoom)
                                           : std::max(madeLimit + 4096, needed);
    made.reserve(room);
}

void flush(PieceOutput& output)
{
    if (!output.stream)
        return;
    std::vector<std::string_view> views;
    views.reserve(output.pieces.size());
    for (const Piece& piece : output.pieces)
        views.emplace_back(piece.text ? piece.text : output.made.data() + piece.offset, piece.size);
    if (!output.failed && !writePieces(output.stream, views.data(), views.size()))
        output.failed = true;
    output.pieces.clear();
    output.made.clear();
}

void flushIfFull(PieceOutput& output)
{
    if (output.made.size() >= madeLimit || output.pieces.size() >= pieceLimit)
        flush(output);
}

// Adds bytes made here.
void addMade(PieceOutput& output, std::string_view bytes)
{
    if (output.stream && !bytes.empty()) {
        if (!output.pieces.empty() && !output.pieces.back().text)
            output.pieces.back().size += bytes.size();
        else
            output.pieces.push_back({nullptr, output.made.size(), bytes.size()});
        makeRoom(output, bytes.size());
    }
    output.made += bytes;
}

// Adds bytes of the source text, which are written from where they are.
void addText(PieceOutput& output, std::string_view bytes)
{
    if (!output.stream)
        output.made += bytes;
    else if (!bytes.empty())
        output.pieces.push_back({bytes.data(), 0, bytes.size()});
}

void addInteger(PieceOutput& output, std::int64_t number)
{
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    addMade(output, {digits, static_cast<std::size_t>(end - digits)});
}

// As "%f" writes it: widened to double, fixed notation, six decimals.
void addValue(PieceOutput& output, float value)
{
    char digits[64];
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                             std::chars_format::fixed, 6).ptr;
    addMade(output, {digits, static_cast<std::size_t>(end - digits)});
}

// The names of a run as the definition file lists them, one a line: the
// lines of a run that stands so in the text are written from where they are.
struct NameWriter {
    PieceOutput& output;

    void nameLines(std::string_view lines)
    {
        addText(output, lines);
        addMade(output, "\n");
    }

    // After a failed write the names are still gathered, and thrown away batch by batch.
    void frameName(const FrameToken& token)
    {
        addMade(output, token.name);
        addMade(output, "\n");
        flushIfFull(output);
    }
};

// An animation's names, one a line.
void addFrameNames(PieceOutput& output, std::string_view text, const NameRun& frames)
{
    if (frames.count == 0)
        return;
    NameWriter writer{output};
    walkFrameNames(text, frames, writer);
}

void addCountLine(PieceOutput& output, std::int64_t count)
{
    addMade(output, countKeyword);
    addMade(output, " ");
    addInteger(output, count);
    addMade(output, "\n\n");
}

// The count line with room for a count of `width` digits, filled in later.
void addCountRoom(PieceOutput& output, int width)
{
    addMade(output, countKeyword);
    addMade(output, " ");
    addMade(output, std::string(static_cast<std::size_t>(width), '0'));
    addMade(output, "\n\n");
}

// The ANIM line of `record`, with its "\n".
void addAnimationLine(PieceOutput& output, const AnimRecord& record)
{
    addMade(output, animationKeyword);
    addMade(output, " ");
    addMade(output, record.name);
    addMade(output, " ");
    addInteger(output, record.first);
    addMade(output, " ");
    addInteger(output, record.last);
    addMade(output, " ");
    addValue(output, record.value);
    addMade(output, "\n");
}

void addAnimationLines(PieceOutput& output, const AnimTable& table)
{
    for (const AnimRecord& record : table.records) {
        addAnimationLine(output, record);
        flushIfFull(output);
    }
}

// Ends the blocks of the animations before `animation`, each with its empty line.
void closeAnimationsBefore(PieceOutput& output, std::size_t& closed, std::size_t animation)
{
    for (; closed < animation; ++closed)
        addMade(output, "\n");
}

// Writes the names that the block read last holds, and then sends them on:
// the pieces may point into the block, which the next one replaces.
void addBlockNames(PieceOutput& output, std::size_t& closed, std::string_view block, const SourceReading& reading)
{
    for (const BlockNames& names : reading.names) {
        closeAnimationsBefore(output, closed, names.animation);
        addFrameNames(output, block, names.run);
    }
    flush(output);
}

bool sameTable(const AnimTable& a, const AnimTable& b)
{
    if (a.spriteCount != b.spriteCount || a.records.size() != b.records.size())
        return false;
    for (std::size_t i = 0; i < a.records.size(); ++i) {
        const AnimRecord& x = a.records[i];
        const AnimRecord& y = b.records[i];
        if (x.name != y.name || x.first != y.first || x.last != y.last
            || std::memcmp(&x.value, &y.value, sizeof x.value) != 0)
            return false;
    }
    return true;
}

// Writes the names of the list read again from `source`; false when it no
// longer reads as it did when `table` was made.
bool addFrameBlocks(PieceOutput& output, const AnimTable& table, SourceBlocks& source)
{
    SourceReading again;
    std::size_t closed = 0;
    std::string_view block;
    while (!output.failed && nextBlock(source, block)) {
        if (!readSourceBlock(again, block, blockOffset(source)))
            return false;
        addBlockNames(output, closed, block, again);
    }
    closeAnimationsBefore(output, closed, table.records.size());
    return !blocksFailed(source) && sameTable(again.table, table);
}

int digitCount(std::int64_t number)
{
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

// How many digits the frame count likely has: the first block's count, for
// a list that holds it whole, else that count spread over the list's size.
int guessCountWidth(std::int64_t namesInFirstBlock, std::size_t firstBlockSize, bool firstIsWhole,
                    std::uintmax_t listSize)
{
    if (firstIsWhole || firstBlockSize == 0 || listSize <= firstBlockSize)
        return digitCount(namesInFirstBlock);
    double estimate = static_cast<double>(namesInFirstBlock) * static_cast<double>(listSize)
                      / static_cast<double>(firstBlockSize);
    return digitCount(static_cast<std::int64_t>(estimate));
}

} // namespace

WriteOutcome writeDefinitionFile(std::FILE* out, const AnimTable& table, SourceBlocks& source)
{
    PieceOutput output = streamOutput(out);
    addCountLine(output, table.spriteCount);
    if (!table.records.empty()) {
        if (!addFrameBlocks(output, table, source))
            return output.failed ? WriteOutcome::outputFailed : WriteOutcome::sourceChanged;
        addAnimationLines(output, table);
    }
    flush(output);
    return output.failed ? WriteOutcome::outputFailed : WriteOutcome::written;
}

WriteOutcome readAndWriteDefinitionFile(std::FILE* out, SourceBlocks& source, AnimTable& table,
                                        std::uintmax_t listSize)
{
    PieceOutput output = streamOutput(out);
    SourceReading reading;
    std::size_t closed = 0;
    int width = 0; // the count's room, set once the first block is read
    std::string_view block;
    while (!output.failed && nextBlock(source, block)) {
        if (!readSourceBlock(reading, block, blockOffset(source)))
            break;
        if (width == 0) {
            width = guessCountWidth(reading.table.spriteCount, block.size(), !blocksLeft(source), listSize);
            addCountRoom(output, width);
        }
        addBlockNames(output, closed, block, reading);
    }
    table = std::move(reading.table);
    table.unreadable = blocksFailed(source);
    if (output.failed)
        return WriteOutcome::outputFailed;
    if (table.unreadable || table.strayFrameLine > 0)
        return WriteOutcome::listRefused;
    if (width == 0) {
        // An empty list, no block at all: its count, 0, is known.
        width = 1;
        addCountRoom(output, width);
    }
    if (digitCount(table.spriteCount) != width)
        return WriteOutcome::countMissed;
    if (!table.records.empty()) {
        closeAnimationsBefore(output, closed, table.records.size());
        addAnimationLines(output, table);
    }
    flush(output);
    if (output.failed)
        return WriteOutcome::outputFailed;
    // The count, now known, in the room left for it.
    std::string count = std::string(countKeyword) + " " + std::to_string(table.spriteCount);
    if (std::fseek(out, 0, SEEK_SET) != 0 || std::fwrite(count.data(), 1, count.size(), out) != count.size())
        return WriteOutcome::outputFailed;
    return WriteOutcome::written;
}

std::string definitionFileText(const AnimTable& table, std::string_view text)
{
    PieceOutput output;
    addCountLine(output, table.spriteCount);
    if (!table.records.empty()) {
        SourceBlocks source = blocksOf(text);
        addFrameBlocks(output, table, source);
        addAnimationLines(output, table);
    }
    return std::move(output.made);
}

std::string animationLineText(const AnimRecord& record)
{
    PieceOutput output;
    addAnimationLine(output, record);
    std::string line = std::move(output.made);
    line.pop_back();
    return line;
}
