/*
 * Builds a message's text by appending to one string: the shared start, with the severity's name
 * as its label, then the message and a newline.
 */
#include "diagnostic_line.h"

#include <charconv>

namespace {

void appendNumber(std::string& line, std::int64_t number)
{
    char digits[24];
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion always fits;
    // to_chars writes no NUL, hence the append up to its end pointer.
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
        // Leaves the switch for the return below, which a value outside the enumerators reaches
        // too.
        break;
    }
    return "error";
}

void appendDiagnosticStart(std::string& line, std::string_view file, std::int64_t lineNumber, std::int64_t column,
                           std::string_view label)
{
    line += file;
    line += ':';
    appendNumber(line, lineNumber);
    line += ':';
    appendNumber(line, column);
    line += ": ";
    line += label;
    line += ": ";
}

std::string diagnosticLine(std::string_view file, std::int64_t lineNumber, std::int64_t column, Severity severity,
                           std::string_view message)
{
    std::string line;
    appendDiagnosticStart(line, file, lineNumber, column, severityName(severity));
    line += message;
    line += '\n';
    return line;
}
