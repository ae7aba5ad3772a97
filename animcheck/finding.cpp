#include "finding.h"

#include <charconv>

namespace {

void appendNumber(std::string& line, std::int64_t number)
{
    char digits[24];
    line.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

} // namespace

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
    line += severityName(finding.severity);
    line += ": ";
    line += finding.message;
    if (!finding.check.empty()) {
        line += " [";
        line += finding.check;
        line += ']';
    }
    line += '\n';
}

void formatFinding(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const Finding& finding)
{
    appendGnuLine(line, file, advancePlace(places, text, 0, finding.offset), finding);
}
