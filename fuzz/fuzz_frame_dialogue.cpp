// Feeds arbitrary answers to the lister's dialogue and checks what it prints:
// the three prompts, then one name per index, each the first answer, the
// index and the extension run together, then the three empty lines. The
// highest index is bounded here so that each run stays short.
#include "frame_dialogue.h"
#include "frame_names.h"
#include "fuzz_check.h"
#include "fuzz_streams.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t highestIndexBound = 1000;

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The next whitespace-delimited token of `text` from `pos` on, cut at a NUL byte.
std::string_view nextToken(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    std::size_t start = pos;
    while (pos < text.size() && !isBlank(text[pos]))
        ++pos;
    std::string_view token = text.substr(start, pos - start);
    return token.substr(0, token.find('\0'));
}

// The answers as a formatted read takes them: a token, a saturated signed
// integer that may end inside a token, a token.
FrameAnswers expectedAnswers(std::string_view text)
{
    FrameAnswers answers;
    std::size_t pos = 0;
    answers.prefix = nextToken(text, pos);
    std::size_t numberStart = pos;
    while (numberStart < text.size() && isBlank(text[numberStart]))
        ++numberStart;
    std::size_t digits = numberStart + (numberStart < text.size() && (text[numberStart] == '+' || text[numberStart] == '-'));
    std::size_t end = digits;
    std::int64_t magnitude = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[end] - '0'), std::int64_t{1} << 32);
        ++end;
    }
    if (end > digits) {
        std::int64_t value = text[numberStart] == '-' ? -magnitude : magnitude;
        answers.highestIndex = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
        pos = end;
    }
    answers.extension = nextToken(text, pos);
    return answers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ConsoleInput input{openBytes(data, size), {}};
    FrameAnswers answers;
    std::int32_t highest = 0;
    const std::string printed = captured([&](std::FILE* out) {
        answers = askForFrames(input, out);
        highest = std::min(answers.highestIndex, highestIndexBound);
        require(writeFrameNames(out, answers.prefix, {0, highest, 0}, answers.extension), "every name is written");
        finishDialogue(input, out);
    });
    std::fclose(input.stream);

    // Answers with CR LF line breaks read as with LF; the CR is a blank either way.
    FrameAnswers expected = expectedAnswers(text);
    require(answers.prefix == expected.prefix, "the prefix is the first token");
    require(answers.highestIndex == expected.highestIndex, "the highest index is the saturated number");
    require(answers.extension == expected.extension, "the extension is the next token");

    std::string wanted = "Rentrer le nom du sprite avant le numero et sans le format : \n"
                         "Rentrer le nombre de sprites (sans compter le sprite 0) :\n"
                         "Rentrer le format (Exemple : \".png\") :\n";
    for (std::int32_t i = 0; i <= highest; ++i)
        wanted += expected.prefix + std::to_string(i) + expected.extension + "\n";
    wanted += "\n\n\n";
    require(printed == wanted, "the dialogue prints the prompts, one name per index and three empty lines");
    return 0;
}
