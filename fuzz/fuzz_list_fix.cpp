// Feeds arbitrary bytes to the fixes of --fix and checks that they change
// nothing of what the compiler makes of the list but the fixed tokens: the
// fixes keep every other byte and the list's size; the compiler reads the
// same stray frame and the same animations; a decimal comma fixed changes
// its animation's number to the fixed token's, whole, and drops the frame
// name the comma's rest made; a run put in numeric order holds the same
// names, now in numeric order; every other frame name stands where it
// stood. A list once fixed has no decimal comma left to fix, and each fix
// prints as one line of printable UTF-8: shown again, it is unchanged.
#include "fuzz_check.h"
#include "header_number.h"
#include "list_fixes.h"
#include "list_checks.h"
#include "numbered_name.h"
#include "printable_text.h"
#include "source_list_reader.h"
#include "source_walk.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The frame names after the first header, each with its animation.
struct FramesOf {
    std::vector<ListedFrame> frames;
    std::size_t headers = 0;
    RunVisit run(const NameRun&) { return headers > 0 ? RunVisit::names : RunVisit::skip; }
    void frameName(const FrameToken& token) { frames.push_back({token.name, token.offset, headers - 1}); }
    void header(const SourceToken&, const SourceToken*) { ++headers; }
};

std::vector<ListedFrame> framesOf(std::string_view text)
{
    SourceCursor cursor = startSourceList(text);
    FramesOf walk;
    walkSourceList(cursor, walk);
    return walk.frames;
}

// The fix whose bytes hold `offset`; null for none.
const ListFix* fixAt(const std::vector<ListFix>& fixes, std::size_t offset)
{
    for (const ListFix& fix : fixes)
        if (offset >= fix.offset && offset < fix.offset + fix.size)
            return &fix;
    return nullptr;
}

bool isNumberFix(const ListFix& fix) { return fix.message.find(" is now ") != std::string::npos; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<ListFix> fixes = findListFixes(input);
    const std::string fixed = applyListFixes(input, fixes);
    require(fixed.size() == input.size(), "the fixes keep the list's size");
    std::size_t end = 0;
    for (const ListFix& fix : fixes) {
        require(fix.offset >= end && fix.replacement.size() == fix.size && fix.offset + fix.size <= input.size(),
                "the fixes come in order, none overlapping, each of its token's size");
        require(input.substr(end, fix.offset - end) == std::string_view(fixed).substr(end, fix.offset - end),
                "the bytes between the fixes are kept");
        end = fix.offset + fix.size;
    }
    require(input.substr(end) == std::string_view(fixed).substr(end), "the bytes after the fixes are kept");

    const AnimTable before = readSourceList(input, true);
    const AnimTable after = readSourceList(fixed, true);
    require(before.strayFrameLine == after.strayFrameLine && before.strayFrame == after.strayFrame
                && before.strayFrameOffset == after.strayFrameOffset,
            "the fixed list has the same stray frame");
    require(before.records.size() == after.records.size(), "the fixed list has the same animations");
    std::vector<bool> numberFixed(before.records.size(), false);
    std::size_t animation = 0;
    for (const ListFix& fix : fixes) {
        while (animation + 1 < before.records.size() && before.records[animation + 1].offset < fix.offset)
            ++animation;
        if (!isNumberFix(fix))
            continue;
        require(animation < before.records.size() && !numberFixed[animation], "a number fixed follows its header");
        numberFixed[animation] = true;
        HeaderNumber number = parseHeaderNumber(fix.replacement);
        require(number.length == fix.size, "a number fixed is read whole");
        require(std::memcmp(&number.value, &after.records[animation].value, sizeof(float)) == 0,
                "a number fixed is the animation's number");
    }
    for (std::size_t i = 0; i < before.records.size(); ++i) {
        const AnimRecord& a = before.records[i];
        const AnimRecord& b = after.records[i];
        require(a.name == b.name && a.offset == b.offset, "the animations keep their names and places");
        require(numberFixed[i] || std::memcmp(&a.value, &b.value, sizeof(float)) == 0,
                "a number not fixed stays");
    }

    const std::vector<ListedFrame> old = framesOf(input), now = framesOf(fixed);
    std::size_t o = 0, n = 0;
    while (o < old.size() || n < now.size()) {
        const ListFix* fix = o < old.size() ? fixAt(fixes, old[o].offset) : nullptr;
        if (fix && isNumberFix(*fix)) {
            require(old[o].offset > fix->offset, "the rest of a number fixed was the frame name that goes");
            ++o;
            continue;
        }
        if (fix) {
            std::vector<std::string_view> oldNames, newNames;
            for (; o < old.size() && fixAt(fixes, old[o].offset) == fix; ++o)
                oldNames.push_back(old[o].name);
            for (; n < now.size() && fixAt(fixes, now[n].offset) == fix; ++n) {
                if (!newNames.empty())
                    require(compareNumbers(cutNumberedName(newNames.back()).digits, cutNumberedName(now[n].name).digits) <= 0,
                            "a run fixed is in numeric order");
                newNames.push_back(now[n].name);
            }
            std::sort(oldNames.begin(), oldNames.end());
            std::sort(newNames.begin(), newNames.end());
            require(oldNames.size() >= 3 && oldNames == newNames, "a run fixed holds the same names");
            continue;
        }
        require(o < old.size() && n < now.size() && old[o].name == now[n].name && old[o].offset == now[n].offset
                    && old[o].animation == now[n].animation,
                "every frame name not fixed stands where it stood, in its animation");
        ++o;
        ++n;
    }

    for (const ListFix& fix : findListFixes(fixed))
        require(!isNumberFix(fix), "a list once fixed has no decimal comma to fix");
    std::string lines;
    PlaceCounter places;
    for (const ListFix& fix : fixes)
        formatListFix(lines, "DefI.txt", input, places, fix);
    std::size_t count = 0;
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1, ++count) {
        const std::string_view line = std::string_view(lines).substr(start, end - start);
        require(printableText(line) == line, "a fix prints as printable UTF-8, with no control or bidirectional control");
    }
    require(count == fixes.size() && (lines.empty() || lines.back() == '\n'), "a fix takes exactly one line");
    return 0;
}
