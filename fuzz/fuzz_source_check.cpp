// Feeds arbitrary bytes to the checker, along the compiler's table read on
// past the stray frames, and checks what the two readings must share: the
// table read on is the compiler's own wherever the compiler accepts the
// list, and has the compiler's stray frame where it refuses it; the checker
// reports an error exactly when the compiler refuses the list, at its stray
// frame, or when the list is UTF-16 text, then its one finding; it keeps
// the cursor's frame names, one for each frame of the table, but those that
// a finding before them tells of. The findings come in the order of their
// places, the frame files' after the list's own at one place, while the
// checker holds at most five at once. Every finding prints as one line of printable UTF-8: shown again, it
// is unchanged, so it holds no control byte, bidirectional control or
// invalid sequence.
#include "finding.h"
#include "finding_queue.h"
#include "fuzz_check.h"
#include "list_checks.h"
#include "printable_text.h"
#include "quoted_token.h"
#include "source_place.h"
#include "source_cursor.h"
#include "source_list_reader.h"
#include "utf16_list.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A frame name the checker gave, and where it stands.
struct FrameUse {
    std::string_view name;
    std::size_t offset = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const AnimTable compiled = readSourceList(input);
    const AnimTable table = readSourceList(input, true);
    // Every frame is kept, and reported as if its file were missing, so that
    // the order of the two checks at one place is seen.
    std::vector<Finding> findings;
    std::vector<FrameUse> frames;
    FindingQueue queue{[&](const Finding& finding) { findings.push_back(finding); }};
    checkSourceList(input, table, queue, [&](std::string_view name, std::size_t offset) {
        frames.push_back({name, offset});
        queueFinding(queue, FindingSource::frameFile,
                     {offset, Severity::warning, "frame file " + quotedToken(name) + " does not exist", "missing-file"});
    });
    require(queue.pending.empty(), "the checker hands on every finding");
    require(queue.mostPending <= 5, "the checker holds at most five findings at once");

    const bool refused = compiled.strayFrameLine > 0;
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

    const bool utf16 = isUtf16Text(input);
    std::size_t errors = 0;
    std::size_t fileFinding = 0;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = findings[i];
        const bool ofAFile = finding.message.rfind("frame file ", 0) == 0;
        if (i > 0) {
            require(findings[i - 1].offset <= finding.offset, "the findings come in the order of their places");
            require(findings[i - 1].offset < finding.offset || ofAFile
                        || findings[i - 1].message.rfind("frame file ", 0) != 0,
                    "at one place, the findings of the list come before the frame file's");
        }
        if (ofAFile) {
            require(fileFinding < frames.size() && frames[fileFinding].offset == finding.offset,
                    "each frame's file finding stands at the frame, in order");
            ++fileFinding;
        }
        if (finding.severity == Severity::error) {
            ++errors;
            require(finding.offset == (utf16 ? 0 : compiled.strayFrameOffset), "the error stands where the compiler stopped");
        }
    }
    require(fileFinding == frames.size(), "each frame the checker gives has its file finding");
    require(errors == (refused || utf16 ? 1u : 0u),
            "the checker reports one error exactly when the compiler refuses the list or it is UTF-16 text");
    require(!utf16 || (findings.size() == 1 && findings[0].offset == 0 && frames.empty()),
            "a UTF-16 list is one finding at its start");
    if (utf16)
        return 0;
    auto foundAt = [&](std::size_t offset, std::string_view check) {
        for (const Finding& finding : findings)
            if (finding.offset == offset && finding.check == check)
                return true;
        return false;
    };
    // Whether it walks a run line by line or token by token, the checker
    // sees the cursor's own frame names, where they stand, but for those
    // that a finding before them tells of: the rest of a cut number, and
    // the one or two words on the line of a header "#" with an empty name.
    SourceCursor cursor = startSourceList(input);
    SourceToken token, before;
    std::size_t frame = 0, toldOf = 0, afterHeader = 0;
    bool headerSeen = false;
    while (nextToken(cursor, token)) {
        headerSeen |= token.kind == TokenKind::header;
        afterHeader = token.kind == TokenKind::header ? 0 : afterHeader + 1;
        if (token.kind == TokenKind::header)
            before = token;
        if (headerSeen && token.kind == TokenKind::frameName
            && !(frame < frames.size() && frames[frame].offset == token.offset)) {
            const bool restOfANumber = before.kind == TokenKind::number && token.offset == before.offset + before.numberLength
                                    && foundAt(before.offset, "cut-number");
            const bool wordOfAnEmptyName = before.kind == TokenKind::header && afterHeader <= 2
                                        && foundAt(before.offset, "empty-header");
            require(restOfANumber || wordOfAnEmptyName,
                    "the checker's frame names are the cursor's, in order, where they stand, but for those a finding tells of");
            ++toldOf;
        } else if (headerSeen && token.kind == TokenKind::frameName) {
            require(frames[frame].name == token.name, "the checker's frame names are the cursor's");
            ++frame;
        }
        if (token.kind == TokenKind::number)
            before = token;
    }
    require(frame == frames.size(), "the checker keeps no frame name the cursor does not read");
    require(static_cast<std::int64_t>(frames.size() + toldOf) == table.spriteCount,
            "the checker keeps one frame name for each frame of the table but those a finding tells of");
    for (const AnimRecord& record : table.records)
        require(record.offset < input.size() && input[record.offset] == '#', "each animation's header is where the table says");

    std::string lines;
    PlaceCounter places;
    for (const Finding& finding : findings)
        formatFinding(lines, "DefI.txt", input, places, finding);
    std::size_t count = 0;
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1, ++count) {
        const std::string_view line = std::string_view(lines).substr(start, end - start);
        require(printableText(line) == line, "a finding is printable UTF-8, with no control or bidirectional control");
    }
    require(count == findings.size(), "a finding takes exactly one line");
    return 0;
}
