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

void formatFinding(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const Finding& finding)
{
    TextPlace place = advancePlace(places, text, 0, finding.offset);
    line += file;
    line += ':' + std::to_string(place.line) + ':' + std::to_string(place.column) + ": ";
    line += severityName(finding.severity);
    line += ": ";
    line += finding.message;
    line += '\n';
}
