#include "definition_file_writer.h"

#include "source_cursor.h"
#include "write_pieces.h"

#include <charconv>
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

// An animation's names, one a line: straight from the text when they stand
// there as the file lists them, else token by token.
void addFrameNames(PieceOutput& output, std::string_view text, const FrameRun& frames)
{
    if (frames.count == 0)
        return;
    if (frames.asLines) {
        addText(output, text.substr(frames.linesBegin, frames.linesEnd - frames.linesBegin));
        addMade(output, "\n");
        return;
    }
    SourceCursor cursor = cursorOver(text, frames);
    SourceToken token;
    while (!output.failed && nextToken(cursor, token)) {
        if (token.kind == TokenKind::frameName) {
            addMade(output, token.name);
            addMade(output, "\n");
            flushIfFull(output);
        }
    }
}

// The second reading of the list, which writes the names: where it stands,
// and whether the list still reads as it did when the table was made.
struct NameWriting {
    const AnimTable& table;
    PieceOutput& output;
    bool afterHeader = false;  // the last block ended after a header, before its number
    std::size_t animation = 0; // headers read so far
    std::int64_t names = 0;    // names written of the latest animation
    bool matches = true;
};

// Ends the latest animation's block with its empty line.
void endAnimation(NameWriting& writing)
{
    if (writing.animation == 0 || writing.animation > writing.table.records.size())
        return;
    const AnimRecord& record = writing.table.records[writing.animation - 1];
    if (writing.names != record.last - record.first + 1)
        writing.matches = false;
    addMade(writing.output, "\n");
}

void writeNamesOfBlock(NameWriting& writing, std::string_view block, std::size_t blockOffset)
{
    SourceCursor cursor = blockOffset == 0 ? startSourceList(block) : SourceCursor{block, 0, false};
    cursor.afterHeader = writing.afterHeader;
    SourceToken token;
    readHeaderNumber(cursor, token);
    bool numberDue = cursor.afterHeader;
    while (writing.matches) {
        FrameRun run = skipFrameNames(cursor);
        if (writing.animation == 0 && run.count > 0)
            writing.matches = false;
        if (writing.animation > 0) {
            addFrameNames(writing.output, block, run);
            writing.names += run.count;
        }
        if (!nextToken(cursor, token))
            break;
        endAnimation(writing);
        if (writing.animation == writing.table.records.size())
            writing.matches = false;
        ++writing.animation;
        writing.names = 0;
        readHeaderNumber(cursor, token);
        numberDue = cursor.afterHeader;
    }
    writing.afterHeader = numberDue;
}

void addCountLine(PieceOutput& output, const AnimTable& table)
{
    addMade(output, "SPRITES ");
    addInteger(output, table.spriteCount);
    addMade(output, "\n\n");
}

void addAnimationLines(PieceOutput& output, const AnimTable& table)
{
    for (const AnimRecord& record : table.records) {
        addMade(output, "ANIM ");
        addMade(output, record.name);
        addMade(output, " ");
        addInteger(output, record.first);
        addMade(output, " ");
        addInteger(output, record.last);
        addMade(output, " ");
        addValue(output, record.value);
        addMade(output, "\n");
        flushIfFull(output);
    }
}

// Writes the names of every block of `source`; false when the list no
// longer reads as it did.
bool addFrameBlocks(PieceOutput& output, const AnimTable& table, SourceBlocks& source)
{
    NameWriting writing{table, output};
    std::string_view block;
    while (writing.matches && !output.failed && nextBlock(source, block)) {
        writeNamesOfBlock(writing, block, source.offset);
        // The pieces may point into the block, which the next one replaces.
        flush(output);
    }
    endAnimation(writing);
    return writing.matches && !source.failed && writing.animation == table.records.size();
}

} // namespace

WriteOutcome writeDefinitionFile(std::FILE* out, const AnimTable& table, SourceBlocks& source)
{
    PieceOutput output;
    output.stream = out;
    output.made.reserve(madeLimit + 4096);
    addCountLine(output, table);
    if (table.animCount > 0) {
        if (!addFrameBlocks(output, table, source))
            return output.failed ? WriteOutcome::outputFailed : WriteOutcome::sourceChanged;
        addAnimationLines(output, table);
    }
    flush(output);
    return output.failed ? WriteOutcome::outputFailed : WriteOutcome::written;
}

std::string definitionFileText(const AnimTable& table, std::string_view text)
{
    PieceOutput output;
    addCountLine(output, table);
    if (table.animCount > 0) {
        SourceBlocks source = blocksOf(text);
        addFrameBlocks(output, table, source);
        addAnimationLines(output, table);
    }
    return std::move(output.made);
}
