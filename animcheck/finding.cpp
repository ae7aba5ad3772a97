#include "finding.h"

#include <algorithm>
#include <string>

std::string formatFindings(std::string_view file, std::string_view text, std::vector<Finding> findings)
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    const std::size_t bomSize = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::string out;
    std::size_t counted = 0, lineStart = 0;
    long long line = 1;
    for (const Finding& finding : findings) {
        for (; counted < finding.offset; ++counted) {
            if (text[counted] == '\n') {
                ++line;
                lineStart = counted + 1;
            }
        }
        std::size_t from = line == 1 && finding.offset >= bomSize ? bomSize : lineStart;
        out += file;
        out += ':' + std::to_string(line) + ':' + std::to_string(finding.offset - from + 1) + ": ";
        out += finding.severity == Severity::error ? "error: " : "warning: ";
        out += finding.message;
        out += '\n';
    }
    return out;
}
