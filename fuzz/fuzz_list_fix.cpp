// Feeds arbitrary bytes to the check of a list alone and to the fixes its
// findings carry, as --fix makes them, and holds the two together: the
// check finds the same slips whether its findings carry their fixes or not;
// every fix is carried by a finding of a check that fixes, and every fix carried
// is made, told by a note of its check at its first edit; a text-order
// finding carries the fix of the run its slip stands in. The fixes change
// nothing of what the compiler makes of the list but the fixed tokens: they
// keep every other byte and the list's size; the compiler reads the same
// stray frame and the same animations; a decimal comma fixed changes its
// animation's number to the fixed token's, whole, and drops the frame name
// the comma's rest made; a run put in numeric order holds the same names,
// now in numeric order; every other frame name stands where it stood. Once
// fixed, the list has no decimal comma left to fix and no slip of text
// order inside a run that was fixed; each fix prints as one line of
// printable UTF-8.
#include "check_registry.h"
#include "fix_edits.h"
#include "fuzz_check.h"
#include "header_number.h"
#include "list_check.h"
#include "list_checks.h"
#include "numbered_name.h"
#include "printable_text.h"
#include "report_format.h"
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

// The findings of the list `text` checked alone, as --fix checks it, or
// without their fixes, as the check that follows it does.
std::vector<Finding> findingsOf(std::string_view text, bool fixes = true)
{
    CheckSettings listAlone;
    listAlone.lookAtFiles = false;
    listAlone.fixes = fixes;
    std::vector<Finding> findings;
    checkListText(text, listAlone, [&](const Finding& finding) { findings.push_back(finding); });
    return findings;
}

// Whether `offset` stands in the one edit of `fix`, past its first byte when `inside`.
bool inEdit(const Fix& fix, std::size_t offset, bool inside = false)
{
    const TextEdit& edit = fix.edits.front();
    return offset >= edit.offset + (inside ? 1 : 0) && offset < edit.offset + edit.size;
}

// The fix whose edit holds `offset`; null for none.
const Finding* fixAt(const std::vector<const Finding*>& fixes, std::size_t offset)
{
    for (const Finding* fixed : fixes)
        if (inEdit(fixed->fix, offset))
            return fixed;
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<Finding> findings = findingsOf(input);
    const std::vector<Finding> unfixed = findingsOf(input, false);
    require(unfixed.size() == findings.size(), "the check finds as many slips with their fixes as without");
    for (std::size_t i = 0; i < findings.size(); ++i)
        require(unfixed[i].offset == findings[i].offset && unfixed[i].check == findings[i].check
                    && unfixed[i].message == findings[i].message && unfixed[i].fix.edits.empty(),
                "the check finds the same slips with their fixes as without");
    std::vector<const Finding*> fixes;
    for (const Finding& finding : findings) {
        if (finding.fix.edits.empty()) {
            require(finding.check != CheckId::textOrder || input.find('\0') != std::string_view::npos,
                    "a run in text order is fixed unless a name of it holds a NUL byte");
            continue;
        }
        require(checkInfo(finding.check).fixes, "a fix is carried by a check that fixes");
        require(finding.fix.edits.size() == 1, "a fix of the list is one edit");
        const TextEdit& edit = finding.fix.edits.front();
        require(edit.text.size() == edit.size && edit.offset + edit.size <= input.size(),
                "a fix keeps the size of the bytes it replaces");
        require(finding.check == CheckId::textOrder ? inEdit(finding.fix, finding.offset, true)
                                                    : edit.offset == finding.offset,
                "a fix mends the bytes its finding stands at");
        fixes.push_back(&finding);
    }

    std::vector<Finding> made;
    const std::string fixed = applyFixes(input, findings, made);
    require(made.size() == fixes.size(), "every fix a finding carries is made");
    for (std::size_t i = 0; i < made.size(); ++i)
        require(made[i].fixMade && made[i].severity == Severity::note && made[i].check == fixes[i]->check
                    && made[i].offset == fixes[i]->fix.edits.front().offset && made[i].message == fixes[i]->fix.message,
                "every fix made is told as a note of its finding's check, at its first edit");
    require(fixed.size() == input.size(), "the fixes keep the list's size");
    std::size_t end = 0;
    for (const Finding* finding : fixes) {
        const TextEdit& edit = finding->fix.edits.front();
        require(edit.offset >= end, "the fixes come in order, none overlapping");
        require(input.substr(end, edit.offset - end) == std::string_view(fixed).substr(end, edit.offset - end),
                "the bytes between the fixes are kept");
        require(std::string_view(fixed).substr(edit.offset, edit.size) == edit.text, "each fix is made as it is carried");
        end = edit.offset + edit.size;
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
    for (const Finding* finding : fixes) {
        const TextEdit& edit = finding->fix.edits.front();
        while (animation + 1 < before.records.size() && before.records[animation + 1].offset < edit.offset)
            ++animation;
        if (finding->check != CheckId::cutNumber)
            continue;
        require(animation < before.records.size() && !numberFixed[animation], "a number fixed follows its header");
        numberFixed[animation] = true;
        HeaderNumber number = parseHeaderNumber(edit.text);
        require(number.length == edit.size, "a number fixed is read whole");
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
        const Finding* fix = o < old.size() ? fixAt(fixes, old[o].offset) : nullptr;
        if (fix && fix->check == CheckId::cutNumber) {
            require(old[o].offset > fix->fix.edits.front().offset, "the rest of a number fixed was the frame name that goes");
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

    for (const Finding& finding : findingsOf(fixed)) {
        require(finding.check != CheckId::cutNumber || finding.fix.edits.empty(),
                "a list once fixed has no decimal comma to fix");
        if (finding.check == CheckId::textOrder)
            for (const Finding* fix : fixes)
                require(fix->check != CheckId::textOrder || !inEdit(fix->fix, finding.offset, true),
                        "a run once fixed holds no slip of text order");
    }
    std::string lines;
    Report report{ReportFormat::gnu, "DefI.txt"};
    PlaceCounter places;
    for (const Finding& finding : made)
        appendFinding(lines, report, advancePlace(places, input, 0, finding.offset), finding);
    std::size_t count = 0;
    for (std::size_t start = 0, stop; (stop = lines.find('\n', start)) != std::string::npos; start = stop + 1, ++count) {
        const std::string_view line = std::string_view(lines).substr(start, stop - start);
        require(shownAsTypedLength(line) == line.size(),
                "a fix prints as printable UTF-8, with no control or bidirectional control");
    }
    require(count == made.size() && (lines.empty() || lines.back() == '\n'), "a fix takes exactly one line");
    return 0;
}
