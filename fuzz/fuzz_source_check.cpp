// Feeds arbitrary bytes to the checker and to the compiler's reader and
// checks that they read the same list: the checker reports an error exactly
// when the compiler refuses the list, at the compiler's stray frame, and
// otherwise sees the animations of the compiler's table (names, ranges,
// numbers). Every finding prints as one line of printable ASCII.
#include "finding.h"
#include "fuzz_check.h"
#include "list_checks.h"
#include "source_list_reader.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    AnimTable table = readSourceList(input);
    ListCheck check = checkSourceList(input, true);

    std::size_t errors = 0;
    for (const Finding& finding : check.findings) {
        if (finding.severity == Severity::error) {
            ++errors;
            require(finding.offset == table.strayFrameOffset, "the error stands where the compiler stopped");
        }
    }
    const bool refused = table.strayFrameLine > 0;
    require(check.refused == refused && errors == (refused ? 1u : 0u),
            "the checker reports one error exactly when the compiler refuses the list");

    if (!refused) {
        require(check.animations.size() == table.records.size(), "both see the same animations");
        for (std::size_t i = 0; i < table.records.size(); ++i) {
            const AnimRecord& record = table.records[i];
            const CheckedAnimation& animation = check.animations[i];
            require(animation.name == record.name && animation.first == record.first && animation.last == record.last,
                    "both see the same names and ranges");
            require(std::memcmp(&animation.value, &record.value, sizeof(float)) == 0, "both read the same numbers");
        }
        require(static_cast<std::int64_t>(check.frames.size()) == table.spriteCount, "both count the same frames");
    }

    const std::string lines = formatFindings("DefI.txt", input, check.findings);
    std::size_t count = 0;
    for (char c : lines) {
        require(c == '\n' || (c >= 0x20 && c < 0x7F), "a finding is printable ASCII");
        count += c == '\n';
    }
    require(count == check.findings.size(), "a finding takes exactly one line");
    return 0;
}
