#include "list_checks.h"

#include "frame_order.h"
#include "quoted_token.h"
#include "source_cursor.h"
#include "source_place.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// The animation being read, and what is known of the list so far.
struct ListWalk {
    std::string_view text;
    const AnimTable& table;
    ListCheck check{};
    std::size_t headers = 0;    // the headers read: the animation being read is table.records[headers - 1]
    SourceToken header{};       // the last header
    std::vector<std::string_view> names{}; // the current animation's frames...
    std::vector<std::size_t> offsets{};    // ...and where they stand
    std::unordered_map<std::string_view, std::int64_t> firstLines{}; // animation name -> its header's line
    PlaceCounter places{};                                            // counted up to the last header
};

void report(ListWalk& walk, std::size_t offset, std::string message, Severity severity = Severity::warning)
{
    walk.check.findings.push_back({offset, severity, std::move(message)});
}

// What the rest of a token becomes once a number has taken its start.
std::string becomes(std::string_view rest)
{
    if (rest[0] == '#')
        return quotedToken(rest) + " becomes a header";
    if (rest[0] == '\0')
        return quotedToken(rest) + " is read as nothing";
    return quotedToken(rest) + " becomes a frame name";
}

void closeAnimation(ListWalk& walk)
{
    if (walk.headers == 0 || walk.headers > walk.table.records.size())
        return;
    const AnimRecord& animation = walk.table.records[walk.headers - 1];
    if (animation.last < animation.first)
        report(walk, animation.offset, "animation " + quotedToken(animation.name)
                                           + " has no frame name after its header; its ANIM range is empty");
    std::size_t slip = findTextOrder(walk.names);
    if (slip < walk.names.size())
        report(walk, walk.offsets[slip], "frames of animation " + quotedToken(animation.name)
                                             + " are in text order, not numeric order: " + quotedToken(walk.names[slip])
                                             + " comes after " + quotedToken(walk.names[slip - 1]));
    walk.names.clear();
    walk.offsets.clear();
}

void readHeader(ListWalk& walk, const SourceToken& token)
{
    closeAnimation(walk);
    ++walk.headers;
    if (token.name.size() + 1 < token.text.size())
        report(walk, token.offset, "header " + quotedToken(token.text) + " holds a NUL byte; its name is cut to "
                                       + quotedToken(token.name));
    auto [first, isNew] = walk.firstLines.try_emplace(token.name, 0);
    std::int64_t line = advancePlace(walk.places, walk.text, 0, token.offset).line;
    if (isNew)
        first->second = line;
    else
        report(walk, token.offset, "animation name " + quotedToken(token.name) + " is used a second time; it was first used on line "
                                       + std::to_string(first->second));
    walk.header = token;
}

void readNumber(ListWalk& walk, const SourceToken& token)
{
    std::string_view number = token.text.substr(0, token.numberLength);
    if (token.numberLength < token.text.size())
        report(walk, token.offset, "number " + quotedToken(token.text) + " stops inside its token: the number is read as "
                                       + quotedToken(number) + " and " + becomes(token.text.substr(token.numberLength)));
    if (std::isinf(token.value))
        report(walk, token.offset, "number " + quotedToken(number) + " is beyond the range of single precision; it becomes "
                                       + (token.value < 0 ? "-inf" : "inf"));
}

// Takes the frame name `name`, which stands at `offset`.
void addFrame(ListWalk& walk, std::string_view name, std::size_t offset, bool keepFrames)
{
    if (walk.headers == 0) {
        if (offset == walk.table.strayFrameOffset && walk.table.strayFrameLine > 0)
            report(walk, offset, "frame name " + quotedToken(walk.table.strayFrame)
                                     + " comes before the first header; animdef refuses the list",
                   Severity::error);
        return;
    }
    walk.names.push_back(name);
    walk.offsets.push_back(offset);
    if (keepFrames)
        walk.check.frames.push_back({name, offset});
}

// Walks the frame names of `run`, and the tokens in it read as nothing: as
// the lines they stand on when the run is one name a line (then no NUL
// byte and no other blank stands among them), else token by token.
void walkRun(ListWalk& walk, const FrameRun& run, bool keepFrames)
{
    const std::string_view text = walk.text;
    if (run.asLines) {
        for (std::size_t at = run.linesBegin; at < run.linesEnd;) {
            const void* found = std::memchr(text.data() + at, '\n', run.linesEnd - at);
            std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : run.linesEnd;
            addFrame(walk, text.substr(at, end - at), at, keepFrames);
            at = end + 1;
        }
        return;
    }
    SourceCursor names = cursorOver(text, run);
    SourceToken token;
    while (nextToken(names, token)) {
        if (token.kind == TokenKind::empty) {
            report(walk, token.offset, "token " + quotedToken(token.text) + " begins with a NUL byte; it is read as nothing");
            continue;
        }
        if (token.name.size() < token.text.size())
            report(walk, token.offset, "frame name " + quotedToken(token.text) + " holds a NUL byte; it is cut to "
                                           + quotedToken(token.name));
        addFrame(walk, token.name, token.offset, keepFrames);
    }
}

void reportMissingNumber(ListWalk& walk)
{
    report(walk, walk.header.offset, "header " + quotedToken(walk.header.text)
                                         + " has no number after it; the animation's number becomes 0");
}

} // namespace

ListCheck checkSourceList(std::string_view text, const AnimTable& table, bool keepFrames)
{
    // The compiler's own steps: a run of frame names, a header, its number.
    ListWalk walk{text, table};
    SourceCursor cursor = startSourceList(text);
    SourceToken token;
    for (;;) {
        walkRun(walk, skipFrameNames(cursor), keepFrames);
        if (!nextToken(cursor, token))
            break;
        readHeader(walk, token);
        if (readHeaderNumber(cursor, token))
            readNumber(walk, token);
        else
            reportMissingNumber(walk);
    }
    closeAnimation(walk);
    return std::move(walk.check);
}
