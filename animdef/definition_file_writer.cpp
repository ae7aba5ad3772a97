#include "definition_file_writer.h"

#include <charconv>
#include <string_view>

namespace {

constexpr std::size_t blockSize = std::size_t{1} << 20;

// Bytes on their way to a stream, handed over in large blocks; with no
// stream, every byte stays in `pending`.
struct BlockOutput {
    std::FILE* stream = nullptr;
    std::string pending;
    bool failed = false;
};

void flush(BlockOutput& output)
{
    if (!output.stream || output.failed)
        return;
    if (std::fwrite(output.pending.data(), 1, output.pending.size(), output.stream) != output.pending.size()
        || std::ferror(output.stream))
        output.failed = true;
    output.pending.clear();
}

void flushIfFull(BlockOutput& output)
{
    if (output.pending.size() >= blockSize)
        flush(output);
}

// Appends `bytes`; a large piece goes to the stream straight from where it is.
void appendRun(BlockOutput& output, std::string_view bytes)
{
    if (!output.stream || bytes.size() < blockSize) {
        output.pending += bytes;
        flushIfFull(output);
        return;
    }
    flush(output);
    if (!output.failed && std::fwrite(bytes.data(), 1, bytes.size(), output.stream) != bytes.size())
        output.failed = true;
}

void appendInteger(std::string& bytes, std::int64_t number)
{
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    bytes.append(digits, end);
}

// As "%f" writes it: widened to double, fixed notation, six decimals.
void appendValue(std::string& bytes, float value)
{
    char digits[64];
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                             std::chars_format::fixed, 6).ptr;
    bytes.append(digits, end);
}

// An animation's names, one a line: straight from the text when they stand
// there as the file lists them, else token by token.
void appendFrameNames(BlockOutput& output, std::string_view text, const FrameRun& frames)
{
    if (frames.count == 0)
        return;
    if (frames.asLines) {
        appendRun(output, text.substr(frames.linesBegin, frames.linesEnd - frames.linesBegin));
        output.pending += '\n';
        return;
    }
    SourceCursor cursor = cursorOver(text, frames);
    SourceToken token;
    while (!output.failed && nextToken(cursor, token)) {
        if (token.kind == TokenKind::frameName) {
            output.pending += token.name;
            output.pending += '\n';
            flushIfFull(output);
        }
    }
}

void writeTable(BlockOutput& output, const AnimTable& table)
{
    output.pending += "SPRITES ";
    appendInteger(output.pending, table.spriteCount);
    output.pending += "\n\n";
    if (table.animCount <= 0)
        return;
    for (const AnimRecord& record : table.records) {
        appendFrameNames(output, table.text, record.frames);
        output.pending += '\n';
    }
    for (const AnimRecord& record : table.records) {
        output.pending += "ANIM ";
        output.pending += record.name;
        output.pending += ' ';
        appendInteger(output.pending, record.first);
        output.pending += ' ';
        appendInteger(output.pending, record.last);
        output.pending += ' ';
        appendValue(output.pending, record.value);
        output.pending += '\n';
        flushIfFull(output);
    }
}

} // namespace

void writeDefinitionFile(std::FILE* out, const AnimTable& table)
{
    BlockOutput output{out, {}, false};
    output.pending.reserve(blockSize + 4096);
    writeTable(output, table);
    flush(output);
}

std::string definitionFileText(const AnimTable& table)
{
    BlockOutput output;
    writeTable(output, table);
    return std::move(output.pending);
}
