/*
 * Builds findings and turns them into report lines. A finding starts with its check's registry
 * severity, and one that tells of a fix made is derived from the finding it fixed.
 */
#include "finding.h"

#include "check_registry.h"

Finding makeFinding(CheckId check, std::size_t offset, std::string message, Fix fix)
{
    return Finding{offset, check, checkInfo(check).severity, std::move(message), std::move(fix), false};
}

Finding fixMadeFinding(const Finding& fixed)
{
    // The note stands where the text changes, which may differ from where the slip was reported;
    // without edits it keeps the finding's own offset.
    const std::size_t at = fixed.fix.edits.empty() ? fixed.offset : fixed.fix.edits.front().offset;
    return Finding{at, fixed.check, Severity::note, fixed.fix.message, {}, true};
}

std::string_view checkName(CheckId check) { return checkInfo(check).name; }

void appendGnuLine(std::string& line, std::string_view file, TextPlace place, const Finding& finding)
{
    // A fix made shows "fixed" in place of its severity, and no check name.
    appendDiagnosticStart(line, file, place.line, place.column,
                          finding.fixMade ? std::string_view("fixed") : severityName(finding.severity));
    line += finding.message;
    if (!finding.fixMade) {
        line += " [";
        line += checkName(finding.check);
        line += ']';
    }
    line += '\n';
}

void formatFinding(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const Finding& finding)
{
    appendGnuLine(line, file, advancePlace(places, text, 0, finding.offset), finding);
}
