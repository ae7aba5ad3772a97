// Feeds arbitrary bytes to the checker, along the compiler's table read on
// past the stray frames, and checks what the two readings must share: the
// table read on is the compiler's own wherever the compiler accepts the
// list, and has the compiler's stray frame where it refuses it; the checker
// reports an error exactly when the compiler refuses the list, at its stray
// frame, or when the list is UTF-16 text, then its one finding; it keeps
// the cursor's frame names, one for each frame of the table, but those that
// a finding before them tells of. The findings come in the order of their
// places, the frame files' after the list's own at one place, while the
// checker holds at most five at once. Every finding prints as one line of
// printable UTF-8: every character of it is shown as it is, so it holds
// no control byte, bidirectional control or invalid sequence. Each finding is checked
// as it comes, and none is kept. The checks' levels vary with the input, as
// settings vary them: each finding has its check's severity, a check that
// is off reports nothing, and the refusal stays the one error it was (the
// checks whose findings the other properties read stay on).
#include "check_registry.h"
#include "finding.h"
#include "finding_queue.h"
#include "fuzz_check.h"
#include "list_checks.h"
#include "printable_text.h"
#include "source_place.h"
#include "source_cursor.h"
#include "source_list_reader.h"
#include "utf16_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The check's buffers, kept from input to input: emptied for each, they
// hold their room, so that the check allocates little of its own.
struct CheckBuffers {
    std::vector<std::size_t> cutNumbers;   // where the cut-number findings stand, in order
    std::vector<std::size_t> emptyHeaders; // where the empty-header findings stand, in order
    std::vector<std::size_t> frameOffsets; // the frames whose file findings are still to come, in order
    std::string line;                      // the last finding, as printed
};

// What is known of the findings handed on so far.
struct FindingsSeen {
    CheckBuffers& kept;
    std::size_t count = 0;
    std::size_t errors = 0;
    std::size_t fileFindings = 0; // the file findings of the frames in kept.frameOffsets that came
    std::size_t lastOffset = 0;
    bool lastOfAFile = false;
    PlaceCounter places{};
};

bool foundAt(const std::vector<std::size_t>& offsets, std::size_t offset)
{
    return std::binary_search(offsets.begin(), offsets.end(), offset);
}

// The cursor's own reading of the frame names after the first header, one
// at a time, to hold the checker's frame names against as they come.
struct CursorFrames {
    SourceCursor cursor;
    bool headerSeen = false;
    SourceToken before{};        // the last header or number
    std::size_t afterHeader = 0; // the tokens read since the last header
    std::size_t toldOf = 0;      // the frame names a finding tells of, which the checker does not give
};

// The next frame name the cursor reads after the first header; false when
// it reads none.
bool nextCursorFrame(CursorFrames& frames, SourceToken& token)
{
    while (nextToken(frames.cursor, token)) {
        frames.headerSeen |= token.kind == TokenKind::header;
        frames.afterHeader = token.kind == TokenKind::header ? 0 : frames.afterHeader + 1;
        if (token.kind == TokenKind::header || token.kind == TokenKind::number) {
            frames.before = token;
            continue;
        }
        if (frames.headerSeen && token.kind == TokenKind::frameName)
            return true;
    }
    return false;
}

// Takes the cursor's frame name `token`, which the checker did not give:
// the rest of a cut number, or one of the one or two words on the line of
// a header "#" with an empty name, as a finding before it tells.
void passToldOf(CursorFrames& frames, const SourceToken& token, const FindingsSeen& seen)
{
    const SourceToken& before = frames.before;
    const bool restOfANumber = before.kind == TokenKind::number && token.offset == before.offset + before.numberLength
                            && foundAt(seen.kept.cutNumbers, before.offset);
    const bool wordOfAnEmptyName = before.kind == TokenKind::header && frames.afterHeader <= 2
                                && foundAt(seen.kept.emptyHeaders, before.offset);
    require(restOfANumber || wordOfAnEmptyName,
            "the checker's frame names are the cursor's, in order, where they stand, but for those a finding tells of");
    ++frames.toldOf;
}

// Levels for the checks, drawn from the bytes of `input`, as a settings file
// or --check could give them: any severity, or off, for each check but the
// refusal's two (utf16-list and stray-frame stay errors) and those whose
// findings the other properties read (cut-number, empty-header and
// missing-file stay on).
void drawLevels(std::string_view input, FindingQueue& queue)
{
    std::uint64_t bits = 1469598103934665603u;
    for (unsigned char byte : input.substr(0, 64))
        bits = (bits ^ byte) * 1099511628211u;
    for (const CheckInfo& info : checkRegistry) {
        const auto index = static_cast<std::size_t>(info.id);
        const unsigned level = static_cast<unsigned>(bits & 3);
        bits = bits >> 2 | bits << 62;
        if (info.id == CheckId::utf16List || info.id == CheckId::strayFrame)
            continue;
        const bool kept = info.id == CheckId::cutNumber || info.id == CheckId::emptyHeader
                       || info.id == CheckId::missingFile;
        if (level == 3 && !kept)
            queue.off[index] = true;
        else
            queue.severities[index] = static_cast<Severity>(level % 3);
    }
}

// One input's check, which the checker's two hooks share.
struct InputCheck {
    std::string_view input;
    const AnimTable& compiled;
    const FindingQueue* queue;
    bool utf16;
    FindingsSeen seen;
    CursorFrames cursorFrames;
    std::size_t frames = 0;
};

// Checks `finding`, the next the checker hands on.
void checkFinding(InputCheck& check, const Finding& finding)
{
    FindingsSeen& seen = check.seen;
    std::vector<std::size_t>& frameOffsets = seen.kept.frameOffsets;
    const bool ofAFile = finding.message.rfind("frame file ", 0) == 0;
    if (seen.count > 0) {
        require(seen.lastOffset <= finding.offset, "the findings come in the order of their places");
        require(seen.lastOffset < finding.offset || ofAFile || !seen.lastOfAFile,
                "at one place, the findings of the list come before the frame file's");
    }
    if (ofAFile) {
        require(seen.fileFindings < frameOffsets.size() && frameOffsets[seen.fileFindings] == finding.offset,
                "each frame's file finding stands at the frame, in order");
        ++seen.fileFindings;
    }
    const auto index = static_cast<std::size_t>(finding.check);
    require(!check.queue->off[index], "a check that is off reports nothing");
    require(finding.severity == check.queue->severities[index], "a finding has its check's level");
    if (finding.check == CheckId::strayFrame || finding.check == CheckId::utf16List) {
        require(finding.severity == Severity::error, "the refusal is an error");
        ++seen.errors;
        require(finding.offset == (check.utf16 ? 0 : check.compiled.strayFrameOffset),
                "the error stands where the compiler stopped");
    }
    if (finding.check == CheckId::cutNumber)
        seen.kept.cutNumbers.push_back(finding.offset);
    if (finding.check == CheckId::emptyHeader)
        seen.kept.emptyHeaders.push_back(finding.offset);
    std::string& line = seen.kept.line;
    line.clear();
    formatFinding(line, "DefI.txt", check.input, seen.places, finding);
    require(!line.empty() && line.find('\n') == line.size() - 1, "a finding takes exactly one line");
    require(shownAsTypedLength(std::string_view(line).substr(0, line.size() - 1)) == line.size() - 1,
            "a finding is printable UTF-8, with no control or bidirectional control");
    ++seen.count;
    seen.lastOffset = finding.offset;
    seen.lastOfAFile = ofAFile;
}

// Checks the frame name `name` at `offset` that the checker gives, and
// queues its frame file finding in `queue`.
void checkFrame(InputCheck& check, FindingQueue& queue, std::string_view name, std::size_t offset)
{
    // Whether it walks a run line by line or token by token, the checker
    // sees the cursor's own frame names, where they stand, but for those
    // that a finding before them tells of (handed on by now, since they
    // stand before this frame).
    SourceToken token;
    for (;;) {
        require(nextCursorFrame(check.cursorFrames, token), "the checker keeps no frame name the cursor does not read");
        if (token.offset == offset)
            break;
        passToldOf(check.cursorFrames, token, check.seen);
    }
    require(token.name == name, "the checker's frame names are the cursor's");
    ++check.frames;
    std::vector<std::size_t>& frameOffsets = check.seen.kept.frameOffsets;
    if (frameOffsets.size() == check.seen.fileFindings) {
        frameOffsets.clear();
        check.seen.fileFindings = 0;
    }
    frameOffsets.push_back(offset);
    // The frame file check's own words, the name quoted as quotedText quotes it.
    std::string message;
    message.reserve(name.size() + 29);
    message += "frame file ";
    appendQuoted(message, name);
    message += " does not exist";
    queueFinding(queue, makeFinding(CheckId::missingFile, offset, std::move(message)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const AnimTable compiled = readSourceList(input);
    const AnimTable table = readSourceList(input, true);
    const bool refused = compiled.strayFrameLine > 0;

    // Every frame is kept, and reported as if its file were missing, so that
    // the order of the two checks at one place is seen.
    static CheckBuffers kept;
    kept.cutNumbers.clear();
    kept.emptyHeaders.clear();
    kept.frameOffsets.clear();
    FindingQueue queue;
    drawLevels(input, queue);
    InputCheck check{input, compiled, &queue, isUtf16Text(input), FindingsSeen{kept},
                     CursorFrames{startSourceList(input)}};
    const FindingsSeen& seen = check.seen;
    queue.sink = [c = &check](const Finding& finding) { checkFinding(*c, finding); };
    queue.pending.reserve(8);
    checkSourceList(input, table, queue, [c = &check, q = &queue](const ListedFrame& frame) {
        checkFrame(*c, *q, frame.name, frame.offset);
    });
    require(queue.pending.empty(), "the checker hands on every finding");
    require(queue.mostPending <= 5, "the checker holds at most five findings at once");

    require(table.strayFrameLine == compiled.strayFrameLine && table.strayFrame == compiled.strayFrame
                && table.strayFrameOffset == compiled.strayFrameOffset,
            "read on or not, the list has the same stray frame");
    if (!refused) {
        require(table.records.size() == compiled.records.size() && table.spriteCount == compiled.spriteCount,
                "a list with no stray frame reads the same whether read on or not");
        for (std::size_t i = 0; i < table.records.size(); ++i) {
            const AnimRecord& a = table.records[i];
            const AnimRecord& b = compiled.records[i];
            require(a.name == b.name && a.offset == b.offset && a.first == b.first && a.last == b.last
                        && std::memcmp(&a.value, &b.value, sizeof(float)) == 0,
                    "a list with no stray frame gives the same animations whether read on or not");
        }
    }
    require(seen.fileFindings == kept.frameOffsets.size(), "each frame the checker gives has its file finding");
    require(seen.errors == (refused || check.utf16 ? 1u : 0u),
            "the checker reports one error exactly when the compiler refuses the list or it is UTF-16 text");
    require(!check.utf16 || (seen.count == 1 && seen.lastOffset == 0 && check.frames == 0),
            "a UTF-16 list is one finding at its start");
    if (check.utf16)
        return 0;
    SourceToken token;
    while (nextCursorFrame(check.cursorFrames, token))
        passToldOf(check.cursorFrames, token, seen);
    require(static_cast<std::int64_t>(check.frames + check.cursorFrames.toldOf) == table.spriteCount,
            "the checker keeps one frame name for each frame of the table but those a finding tells of");
    for (const AnimRecord& record : table.records)
        require(record.offset < input.size() && input[record.offset] == '#', "each animation's header is where the table says");
    return 0;
}
