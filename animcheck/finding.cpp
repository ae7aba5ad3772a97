#include "finding.h"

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
    line += ':' + std::to_string(place.line) + ':' + std::to_string(place.column) + ": ";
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
