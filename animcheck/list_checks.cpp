#include "list_checks.h"

#include "decimal_text.h"
#include "header_number.h"
#include "missing_header_check.h"
#include "printable_text.h"
#include "source_cursor.h"
#include "source_place.h"
#include "source_walk.h"
#include "text_order_check.h"
#include "utf16_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unordered_map>

namespace {

// The animation being read, and what is known of the list so far.
struct ListWalk {
    std::string_view text;
    const AnimTable& table;
    FindingQueue& findings;
    const FrameHook& onFrame;
    std::size_t headers = 0;    // the headers read: the animation being read is table.records[headers - 1]
    SourceToken lastHeader{};   // the last header
    TextOrderCheck order{};     // the current animation's runs of frames in text order
    MissingHeaderCheck missingHeader{}; // the current animation's names, for a header left out
    std::unordered_map<std::string_view, std::int64_t> firstLines{}; // animation name -> its header's line
    PlaceCounter places{};                                            // counted up to the last header
    // Where the tokens after the last header stand that its own finding
    // already tells of (the rest of a cut number, the words of a header with
    // an empty name): they get no finding of their own and are no frames to
    // the checks. npos for none.
    std::array<std::size_t, 2> toldOf{std::string_view::npos, std::string_view::npos};
    NameRun names{}; // the run of frame names being walked

    // The steps of the list's walk.
    RunVisit run(const NameRun& run);
    void frameName(const FrameToken& token);
    void emptyToken(const FrameToken& token);
    void header(const SourceToken& header, const SourceToken* number);
};

// A piece of a finding's message: words as they are, or a token of the
// list, quoted as quotedText quotes it.
struct Piece {
    Piece(std::string_view words) : text(words) {}
    Piece(const char* words) : text(words) {}
    std::string_view text;
    bool quoted = false;
};

Piece quoted(std::string_view token)
{
    Piece piece(token);
    piece.quoted = true;
    return piece;
}

// The message made of `pieces`, built in one string.
std::string message(std::initializer_list<Piece> pieces)
{
    std::size_t size = 0;
    for (const Piece& piece : pieces)
        size += piece.text.size() + (piece.quoted ? 2 : 0);
    std::string made;
    made.reserve(size);
    for (const Piece& piece : pieces) {
        if (piece.quoted)
            appendQuoted(made, piece.text);
        else
            made += piece.text;
    }
    return made;
}

void report(ListWalk& walk, std::size_t offset, CheckId check, std::initializer_list<Piece> pieces, Fix fix = {})
{
    queueFinding(walk.findings, makeFinding(check, offset, message(pieces), std::move(fix)));
}

// The animation being read; null before the first header.
const AnimRecord* currentAnimation(const ListWalk& walk)
{
    if (walk.headers == 0 || walk.headers > walk.table.records.size())
        return nullptr;
    return &walk.table.records[walk.headers - 1];
}

// What the rest of a token, `rest`, becomes once a number has taken its start.
std::string_view becomes(std::string_view rest)
{
    if (rest[0] == '#')
        return " becomes a header";
    if (rest[0] == '\0')
        return " is read as nothing";
    return " becomes a frame name";
}

void reportEmptyAnimation(ListWalk& walk)
{
    const AnimRecord* animation = currentAnimation(walk);
    if (animation && animation->last < animation->first)
        report(walk, animation->offset, CheckId::emptyAnimation,
               {"animation ", quoted(animation->name), " has no frame name after its header; its ANIM range is empty"});
}

// Whether the token at `offset` is one that a finding of the last header
// already tells of.
bool isToldOf(const ListWalk& walk, std::size_t offset)
{
    return offset == walk.toldOf[0] || offset == walk.toldOf[1];
}

// Reads the header `token`; `emptyName` tells that its own finding says it
// has an empty name, which then is no name used a second time.
void readHeader(ListWalk& walk, const SourceToken& token, bool emptyName)
{
    walk.order = {};
    startMissingHeaderCheck(walk.missingHeader);
    ++walk.headers;
    if (token.name.size() + 1 < token.text.size())
        report(walk, token.offset, CheckId::nulByte,
               {"header ", quoted(token.text), " holds a NUL byte; its name is cut to ", quoted(token.name)});
    auto [first, isNew] = walk.firstLines.try_emplace(token.name, 0);
    std::int64_t line = advancePlace(walk.places, walk.text, 0, token.offset).line;
    if (isNew)
        first->second = line;
    else if (!emptyName) {
        char digits[24];
        const std::string_view firstLine(digits, std::to_chars(digits, digits + sizeof digits, first->second).ptr - digits);
        report(walk, token.offset, CheckId::duplicateName,
               {"animation name ", quoted(token.name), " is used a second time; it was first used on line ", firstLine});
    }
    walk.lastHeader = token;
}

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c); });
}

// The fix of a number that stops at a decimal comma, where the rest of its
// token is digits ("0,25", "-1,5": digits, a comma, digits): the comma made
// a point. None for any other cut number.
Fix decimalCommaFix(const SourceToken& number)
{
    const std::string_view text = number.text;
    const std::size_t comma = number.numberLength;
    std::string_view whole = text.substr(0, comma);
    if (!whole.empty() && (whole[0] == '+' || whole[0] == '-'))
        whole.remove_prefix(1);
    if (text[comma] != ',' || !allDigits(whole) || !allDigits(text.substr(comma + 1)))
        return {};
    std::string fixed(text);
    fixed[comma] = '.';
    Fix fix;
    fix.message = quotedText(text) + " is now " + quotedText(fixed);
    fix.edits.push_back({number.offset, text.size(), std::move(fixed)});
    return fix;
}

void readNumber(ListWalk& walk, const SourceToken& token)
{
    std::string_view number = token.text.substr(0, token.numberLength);
    if (token.numberLength < token.text.size()) {
        walk.toldOf[0] = token.offset + token.numberLength;
        const std::string_view rest = token.text.substr(token.numberLength);
        report(walk, token.offset, CheckId::cutNumber,
               {"number ", quoted(token.text), " stops inside its token: the number is read as ", quoted(number), " and ",
                quoted(rest), becomes(rest)},
               decimalCommaFix(token));
    }
    if (std::isinf(token.value))
        report(walk, token.offset, CheckId::numberRange,
               {"number ", quoted(number), " is beyond the range of single precision; it becomes ",
                token.value < 0 ? "-inf" : "inf"});
}

// Takes the frame name `frame`.
void addFrame(ListWalk& walk, const FrameToken& frame)
{
    const std::string_view name = frame.name;
    const std::size_t offset = frame.offset;
    if (walk.headers == 0) {
        if (offset == walk.table.strayFrameOffset && walk.table.strayFrameLine > 0)
            report(walk, offset, CheckId::strayFrame,
                   {"frame name ", quoted(walk.table.strayFrame), " comes before the first header; animdef refuses the list"});
        return;
    }
    // The text-order check cuts each name it reads, and tells whether it
    // carries on the run of the name before; names of a run it has read
    // whole it skips.
    const bool cutByOrder = offset >= walk.order.toldUntil;
    checkTextOrder(walk.order, walk.text, walk.names, walk.lastHeader.name, frame, walk.findings);
    checkMissingHeader(walk.missingHeader, walk.text, cutByOrder ? walk.order.last : cutNumberedName(name),
                       cutByOrder && walk.order.runLength > 1, frame, walk.headers - 1, walk.lastHeader.name,
                       walk.findings);
    if (walk.onFrame)
        walk.onFrame(ListedFrame{name, offset, walk.headers - 1});
}

void reportMissingNumber(ListWalk& walk)
{
    report(walk, walk.lastHeader.offset, CheckId::missingNumber,
           {"header ", quoted(walk.lastHeader.text), " has no number after it; the animation's number becomes 0"});
}

// Reads the next token of `cursor` into `word`; returns whether it is a frame
// name that stands on the line that `from` is on.
bool wordOnTheLine(std::string_view text, std::size_t from, SourceCursor& cursor, SourceToken& word)
{
    return nextToken(cursor, word) && word.kind == TokenKind::frameName
        && std::memchr(text.data() + from, '\n', word.offset - from) == nullptr;
}

// Reports a header "#" with no number that a word follows on its line, as in
// "# walk 0.1": a blank after the '#' left the name empty, and the words
// meant as its name and number (the next word, and the one after it when it
// reads whole as a number) become frame names, which the finding names.
// Returns whether it did; `cursor` stands right after the header.
bool reportEmptyHeader(ListWalk& walk, const SourceToken& header, SourceCursor cursor)
{
    SourceToken name, number;
    if (header.text != "#" || !wordOnTheLine(walk.text, header.offset, cursor, name))
        return false;
    walk.toldOf[0] = name.offset;
    constexpr std::string_view says = "header \"#\" has an empty name: a blank follows the '#', so ";
    if (wordOnTheLine(walk.text, header.offset, cursor, number)
        && parseHeaderNumber(number.text).length == number.text.size()) {
        walk.toldOf[1] = number.offset;
        report(walk, header.offset, CheckId::emptyHeader,
               {says, quoted(name.text), " and ", quoted(number.text), " become frame names"});
    } else {
        report(walk, header.offset, CheckId::emptyHeader, {says, quoted(name.text), " becomes a frame name"});
    }
    return true;
}

RunVisit ListWalk::run(const NameRun& run)
{
    names = run;
    return RunVisit::names;
}

// A run's frame name, walked as the lines it stands on when the run is one
// name a line (then no NUL byte and no other blank stands among them), else
// token by token.
void ListWalk::frameName(const FrameToken& token)
{
    settleFindings(findings, token.offset);
    if (isToldOf(*this, token.offset))
        return;
    if (token.name.size() < token.text.size())
        report(*this, token.offset, CheckId::nulByte,
               {"frame name ", quoted(token.text), " holds a NUL byte; it is cut to ", quoted(token.name)});
    addFrame(*this, token);
}

void ListWalk::emptyToken(const FrameToken& token)
{
    settleFindings(findings, token.offset);
    if (!isToldOf(*this, token.offset))
        report(*this, token.offset, CheckId::nulByte,
               {"token ", quoted(token.text), " begins with a NUL byte; it is read as nothing"});
}

void ListWalk::header(const SourceToken& header, const SourceToken* number)
{
    settleFindings(findings, header.offset);
    toldOf = {std::string_view::npos, std::string_view::npos};
    const bool emptyName
        = !number && reportEmptyHeader(*this, header, SourceCursor{text, header.offset + header.text.size(), false});
    readHeader(*this, header, emptyName);
    if (number)
        readNumber(*this, *number);
    else if (!emptyName)
        reportMissingNumber(*this);
    reportEmptyAnimation(*this);
}

} // namespace

void checkSourceList(std::string_view text, const AnimTable& table, FindingQueue& findings, const FrameHook& onFrame)
{
    // The compiler's own steps: a run of frame names, a header, its number.
    ListWalk walk{text, table, findings, onFrame};
    walk.firstLines.reserve(table.records.size());
    if (isUtf16Text(text)) {
        report(walk, 0, CheckId::utf16List, {"the list is UTF-16 text; save it as UTF-8"});
        flushFindings(findings);
        return;
    }
    SourceCursor cursor = startSourceList(text);
    walkSourceList(cursor, walk);
    flushFindings(findings);
}
