// Feeds arbitrary bytes to the checker, along the compiler's table read on
// past the stray frames, and checks what the two readings must share: the
// table read on is the compiler's own wherever the compiler accepts the
// list, and has the compiler's stray frame where it refuses it; the checker
// reports an error exactly when the compiler refuses the list, at its stray
// frame, and keeps the cursor's frame names, one for each frame of the
// table. The findings come in the order of their places, the frame files'
// after the list's own at one place, while the checker holds at most five at
// once. Every finding prints as one line of printable ASCII.
#include "finding.h"
#include "finding_queue.h"
#include "fuzz_check.h"
#include "list_checks.h"
#include "quoted_token.h"
#include "source_place.h"
#include "source_cursor.h"
#include "source_list_reader.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The cursor's own reading of the frame names after the first header, one
// at a time, to hold the checker's frame names against as they come.
struct CursorFrames {
    SourceCursor cursor;
    bool headerSeen = false;
};

// The next frame name the cursor reads after the first header; false when
// it reads none.
bool nextCursorFrame(CursorFrames& frames, SourceToken& token)
{
    while (nextToken(frames.cursor, token)) {
        frames.headerSeen |= token.kind == TokenKind::header;
        if (frames.headerSeen && token.kind == TokenKind::frameName)
            return true;
    }
    return false;
}

// What is known of the findings handed on so far: each is checked, and
// printed, as it comes, and none is kept.
struct FindingsSeen {
    std::string_view input;
    std::size_t count = 0;
    std::size_t errors = 0;
    std::size_t fileFindings = 0;     // the frame files' findings, in order
    std::size_t lastOffset = 0;
    bool lastOfAFile = false;
    std::string line{};               // the last finding, as printed
    PlaceCounter places{};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const AnimTable compiled = readSourceList(input);
    const AnimTable table = readSourceList(input, true);
    const bool refused = compiled.strayFrameLine > 0;

    // Every frame is kept, and reported as if its file were missing, so that
    // the order of the two checks at one place is seen. The frames' offsets
    // wait in `frameOffsets` until their findings come.
    std::vector<std::size_t> frameOffsets;
    std::size_t frames = 0;
    CursorFrames cursorFrames{startSourceList(input)};
    FindingsSeen seen{input};
    FindingQueue queue{[&](const Finding& finding) {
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
        if (finding.severity == Severity::error) {
            ++seen.errors;
            require(finding.offset == compiled.strayFrameOffset, "the error stands where the compiler stopped");
        }
        seen.line.clear();
        formatFinding(seen.line, "DefI.txt", input, seen.places, finding);
        for (std::size_t i = 0; i < seen.line.size(); ++i) {
            const char c = seen.line[i];
            require(i + 1 < seen.line.size() ? c >= 0x20 && c < 0x7F : c == '\n',
                    "a finding is one line of printable ASCII");
        }
        ++seen.count;
        seen.lastOffset = finding.offset;
        seen.lastOfAFile = ofAFile;
    }};
    checkSourceList(input, table, queue, [&](std::string_view name, std::size_t offset) {
        // Whether it walks a run line by line or token by token, the checker
        // sees the cursor's own frame names, where they stand.
        SourceToken token;
        require(nextCursorFrame(cursorFrames, token) && token.name == name && token.offset == offset,
                "the checker's frame names are the cursor's, in order, where they stand");
        ++frames;
        if (frameOffsets.size() == seen.fileFindings) {
            frameOffsets.clear();
            seen.fileFindings = 0;
        }
        frameOffsets.push_back(offset);
        queueFinding(queue, FindingSource::frameFile,
                     {offset, Severity::warning, "frame file " + quotedToken(name) + " does not exist"});
    });
    require(queue.pending.empty(), "the checker hands on every finding");
    require(queue.mostPending <= 5, "the checker holds at most five findings at once");
    SourceToken token;
    require(!nextCursorFrame(cursorFrames, token), "the checker keeps no frame name the cursor does not read");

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
    require(seen.fileFindings == frameOffsets.size(), "each frame the checker gives has its file finding");
    require(seen.errors == (refused ? 1u : 0u), "the checker reports one error exactly when the compiler refuses the list");
    require(static_cast<std::int64_t>(frames) == table.spriteCount,
            "the checker keeps one frame name for each frame of the table");
    for (const AnimRecord& record : table.records)
        require(record.offset < input.size() && input[record.offset] == '#', "each animation's header is where the table says");
    return 0;
}
