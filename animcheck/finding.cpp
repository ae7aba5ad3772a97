#include "finding.h"

void formatFinding(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const Finding& finding)
{
    TextPlace place = advancePlace(places, text, 0, finding.offset);
    line += file;
    line += ':' + std::to_string(place.line) + ':' + std::to_string(place.column) + ": ";
    line += finding.severity == Severity::error ? "error: " : "warning: ";
    line += finding.message;
    line += '\n';
}
