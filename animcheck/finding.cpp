#include "finding.h"

#include "source_place.h"

#include <algorithm>
#include <string>

std::string formatFindings(std::string_view file, std::string_view text, std::vector<Finding> findings)
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    std::string out;
    PlaceCounter places;
    for (const Finding& finding : findings) {
        TextPlace place = advancePlace(places, text, 0, finding.offset);
        out += file;
        out += ':' + std::to_string(place.line) + ':' + std::to_string(place.column) + ": ";
        out += finding.severity == Severity::error ? "error: " : "warning: ";
        out += finding.message;
        out += '\n';
    }
    return out;
}
