#include "definition_file_writer.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t flushThreshold = std::size_t{1} << 20;

// Bytes on their way to a stream, handed over in large pieces.
struct Output {
    std::FILE* stream;
    std::string pending;
};

// Hands the pending bytes to the stream; false once a write has failed.
bool flush(Output& output)
{
    bool written = std::fwrite(output.pending.data(), 1, output.pending.size(), output.stream)
                   == output.pending.size();
    output.pending.clear();
    return written && !std::ferror(output.stream);
}

// Flushes when enough bytes are pending; false once a write has failed.
bool flushIfFull(Output& output)
{
    return output.pending.size() < flushThreshold || flush(output);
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

} // namespace

void writeDefinitionFile(std::FILE* out, const AnimTable& table)
{
    Output output{out, {}};
    output.pending.reserve(flushThreshold + 4096);

    output.pending += "SPRITES ";
    appendInteger(output.pending, table.spriteCount);
    output.pending += "\n\n";
    if (table.animCount <= 0) {
        flush(output);
        return;
    }

    for (const AnimRecord& record : table.records) {
        for (std::int64_t i = record.first; i <= record.last; ++i) {
            output.pending += table.frameNames[static_cast<std::size_t>(i)];
            output.pending += '\n';
            if (!flushIfFull(output))
                return;
        }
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
        if (!flushIfFull(output))
            return;
    }
    flush(output);
}
