// Feeds arbitrary bytes to the checker, along the compiler's table read on
// past the stray frames, and checks what the two readings must share: the
// table read on is the compiler's own wherever the compiler accepts the
// list, and has the compiler's stray frame where it refuses it; the checker
// reports an error exactly when the compiler refuses the list, at its stray
// frame, and keeps the cursor's frame names, one for each frame of the
// table. Every finding prints as one line of printable ASCII.
#include "finding.h"
#include "fuzz_check.h"
#include "list_checks.h"
#include "source_cursor.h"
#include "source_list_reader.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const AnimTable compiled = readSourceList(input);
    const AnimTable table = readSourceList(input, true);
    const ListCheck check = checkSourceList(input, table, true);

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

    std::size_t errors = 0;
    for (const Finding& finding : check.findings) {
        if (finding.severity == Severity::error) {
            ++errors;
            require(finding.offset == compiled.strayFrameOffset, "the error stands where the compiler stopped");
        }
    }
    require(errors == (refused ? 1u : 0u), "the checker reports one error exactly when the compiler refuses the list");
    require(static_cast<std::int64_t>(check.frames.size()) == table.spriteCount,
            "the checker keeps one frame name for each frame of the table");
    // Whether it walks a run line by line or token by token, the checker
    // sees the cursor's own frame names, where they stand.
    SourceCursor cursor = startSourceList(input);
    SourceToken token;
    std::size_t frame = 0;
    bool headerSeen = false;
    while (nextToken(cursor, token)) {
        headerSeen |= token.kind == TokenKind::header;
        if (headerSeen && token.kind == TokenKind::frameName) {
            require(frame < check.frames.size() && check.frames[frame].name == token.name
                        && check.frames[frame].offset == token.offset,
                    "the checker's frame names are the cursor's, in order, where they stand");
            ++frame;
        }
    }
    require(frame == check.frames.size(), "the checker keeps no frame name the cursor does not read");
    for (const AnimRecord& record : table.records)
        require(record.offset < input.size() && input[record.offset] == '#', "each animation's header is where the table says");

    const std::string lines = formatFindings("DefI.txt", input, check.findings);
    std::size_t count = 0;
    for (char c : lines) {
        require(c == '\n' || (c >= 0x20 && c < 0x7F), "a finding is printable ASCII");
        count += c == '\n';
    }
    require(count == check.findings.size(), "a finding takes exactly one line");
    return 0;
}
