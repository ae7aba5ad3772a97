#include "finding.h"

#include "check_registry.h"

#include <charconv>

namespace {

void appendNumber(std::string& line, std::int64_t number)
{
    char digits[24];
    line.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

} // namespace

Finding makeFinding(CheckId check, std::size_t offset, std::string message, Fix fix)
{
    return Finding{offset, check, checkInfo(check).severity, std::move(message), std::move(fix), false};
}

Finding fixMadeFinding(const Finding& fixed)
{
    const std::size_t at = fixed.fix.edits.empty() ? fixed.offset : fixed.fix.edits.front().offset;
    return Finding{at, fixed.check, Severity::note, fixed.fix.message, {}, true};
}

std::string_view checkName(CheckId check) { return checkInfo(check).name; }

std::string_view severityName(Severity severity)
{
    switch (severity) {
    case Severity::note:
        return "note";
    case Severity::warning:
        return "warning";
    case Severity::error:
        break;
    }
    return "error";
}

void appendGnuLine(std::string& line, std::string_view file, TextPlace place, const Finding& finding)
{
    line += file;
    line += ':';
    appendNumber(line, place.line);
    line += ':';
    appendNumber(line, place.column);
    line += ": ";
    line += finding.fixMade ? std::string_view("fixed") : severityName(finding.severity);
    line += ": ";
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
