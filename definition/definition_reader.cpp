/*
 * Checks and parses a definition file in two stages: one pass over the lines that collects frame
 * names and animations, then checks that need the total number of frames. The lines are views into
 * the caller's bytes, while the definition receives copies of what it keeps. Each check that does
 * not hold fills the error with a line and a byte column and ends the reading at once. The
 * definition then keeps what was gathered up to there.
 */
#include "definition_reader.h"

#include "byte_order_mark.h"
#include "decimal_text.h"
#include "definition_keywords.h"
#include "printable_text.h"

#include <charconv>
#include <string>
#include <vector>

namespace {

// Where the fields after a keyword begin: past the keyword and its space.
constexpr std::size_t countField = countKeyword.size() + 1;
// "ANIM " takes 5 bytes, so the name begins at index 5, which messages report as column 6.
constexpr std::size_t animationFields = animationKeyword.size() + 1;

// Whether `line` opens with `keyword` and its space.
bool opensWith(std::string_view line, std::string_view keyword)
{
    // The size test comes first so that the byte after the keyword exists when it is read. A bare
    // "ANIM" therefore does not open an animation line.
    return line.size() > keyword.size() && line.substr(0, keyword.size()) == keyword && line[keyword.size()] == ' ';
}

// The form of an ANIM line, quoted for the messages.
std::string animationForm()
{
    std::string form = "\"";
    form += animationKeyword;
    form += " name first last number\"";
    return form;
}

bool isBlank(char c)
{
    // The line feed needs no place here, since splitLines cuts at each one.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// One line of the file without its line break (LF, or CR LF).
struct Line {
    std::string_view text;
    int number = 0;
};

// The views point into `bytes`, which must outlive them. A line break at the very end opens no
// further line: "a\n" gives one line, "a\n\n" two, and empty input none.
std::vector<Line> splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    int number = 1;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        // Only a CR directly before an LF belongs to the line break. One that ends a last line
        // without LF stays in the text and is refused later as a blank or as part of a number.
        if (end != std::string_view::npos && !text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        lines.push_back({text, number++});
        // npos + 1 would wrap to 0 and remove nothing, so the last line without a break has its
        // own case, which ends the loop.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

bool fail(DefinitionError& error, int line, std::size_t column, std::string message)
{
    error = {line, static_cast<int>(column), std::move(message)};
    return false;
}

// A whole field read as a decimal integer, with a '-' sign when `signedValue`.
bool readInteger(std::string_view field, bool signedValue, std::int64_t& value)
{
    if (field.empty() || field[0] == '+' || (!signedValue && field[0] == '-'))
        return false;
    auto [end, failure] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Both tests are needed: "12x" parses as 12 but stops before the end, and a number too large
    // for 64 bits reports a failure. `value` may have changed even when the result is false.
    return failure == std::errc{} && end == field.data() + field.size();
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowercase)
{
    if (text.size() != lowercase.size())
        return false;
    // Setting bit 0x20 turns 'N' (0x4E) into 'n' (0x6E), so `lowercase` must be given in small
    // letters.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lowercase[i])
            return false;
    return true;
}

// The number of an ANIM line: a decimal with an optional sign, point,
// fraction and exponent, or "inf" or "nan" as a float prints them.
bool isNumber(std::string_view field)
{
    std::string_view rest = field;
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+'))
        rest.remove_prefix(1);
    if (equalsIgnoringCase(rest, "inf") || equalsIgnoringCase(rest, "infinity")
        || equalsIgnoringCase(rest, "nan"))
        return true;
    return !field.empty() && decimalNumberLength(field) == field.size();
}

// Reads "ANIM name first last number" into `animation` (the range is not
// checked against the frames here).
bool readAnimLine(const Line& line, DefinitionAnimation& animation, DefinitionError& error)
{
    std::string_view fields[4];
    std::size_t columns[4];
    std::size_t start = animationFields;
    for (int i = 0; i < 4; ++i) {
        // The fourth field takes the rest of the line, so surplus text lands in it: "ANIM a 0 1
        // 0.5 x" gives "0.5 x", refused below for its blank at column 15.
        std::size_t end = i < 3 ? line.text.find(' ', start) : line.text.size();
        if (end == std::string_view::npos)
            return fail(error, line.number, line.text.size() + 1,
                        std::string(animationKeyword) + " line ends early: expected " + animationForm());
        fields[i] = line.text.substr(start, end - start);
        columns[i] = start + 1;
        // Exactly one space separates fields, so two in a row enclose an empty one. "ANIM  0 -1 0"
        // thus reads as an animation with an empty name.
        start = end + 1;
    }
    for (int i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < fields[i].size(); ++k)
            if (isBlank(fields[i][k]))
                return fail(error, line.number, columns[i] + k,
                            std::string(animationKeyword) + " line holds more than " + animationForm() + ": "
                                + quotedText(line.text.substr(columns[i] - 1)));
    animation.name = fields[0];
    animation.line = line.number;
    animation.number = fields[3];
    if (!readInteger(fields[1], false, animation.first))
        return fail(error, line.number, columns[1], quotedText(fields[1]) + " is no frame index");
    // A sign is allowed here because an empty animation that starts at frame 0 has -1 as its last
    // index.
    if (!readInteger(fields[2], true, animation.last))
        return fail(error, line.number, columns[2], quotedText(fields[2]) + " is no frame index");
    if (!isNumber(fields[3]))
        return fail(error, line.number, columns[3], quotedText(fields[3]) + " is no number");
    return true;
}

} // namespace

bool readDefinition(std::string_view bytes, Definition& definition, DefinitionError& error)
{
    definition = {};
    // Columns on the first line are counted after the mark.
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark)
        bytes.remove_prefix(byteOrderMark.size());
    std::vector<Line> lines = splitLines(bytes);

    std::int64_t count = 0;
    if (lines.empty() || !opensWith(lines[0].text, countKeyword))
        return fail(error, 1, 1, "expected \"" + std::string(countKeyword) + "\" and the number of frames");
    std::string_view countText = lines[0].text.substr(countField);
    if (!readInteger(countText, false, count))
        return fail(error, 1, countField + 1, quotedText(countText) + " is no frame count");

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.text.empty())
            continue;
        // Tested before the line is taken as a frame name, so a name can never begin with "ANIM ".
        if (opensWith(line.text, animationKeyword)) {
            DefinitionAnimation animation;
            if (!readAnimLine(line, animation, error))
                return false;
            definition.animations.push_back(std::move(animation));
            continue;
        }
        if (!definition.animations.empty())
            return fail(error, line.number, 1,
                        "frame name " + quotedText(line.text) + " after the ANIM lines");
        for (std::size_t k = 0; k < line.text.size(); ++k)
            if (isBlank(line.text[k]))
                return fail(error, line.number, k + 1,
                            "frame name " + quotedText(line.text) + " holds a blank");
        definition.frames.push_back({std::string(line.text), line.number});
    }

    auto frameCount = static_cast<std::int64_t>(definition.frames.size());
    if (count != frameCount)
        return fail(error, 1, countField + 1,
                    "the count " + quotedText(countText) + " does not match the "
                        + std::to_string(frameCount) + " frame names");
    for (const DefinitionAnimation& animation : definition.animations) {
        std::string range = "range " + std::to_string(animation.first) + " to "
                            + std::to_string(animation.last) + " of " + quotedText(animation.name);
        // For the name "run" this is 5 + 3 + 2 = 10, the column of the first index in "ANIM run 0
        // 1".
        std::size_t firstColumn = animationFields + animation.name.size() + 2;
        // With first 3, last 2 passes as an empty range and last 1 is refused.
        if (animation.last < animation.first - 1)
            return fail(error, animation.line, firstColumn, range + " ends before it begins");
        // Checking `last` is enough, as `first` is at most last + 1. An empty animation may
        // therefore begin at frameCount, just past the final frame.
        if (animation.last >= frameCount)
            return fail(error, animation.line, firstColumn,
                        range + " is outside the " + std::to_string(frameCount) + " frames");
    }
    return true;
}
