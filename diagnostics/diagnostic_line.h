// A message placed in a file, as compilers print them:
// "FILE:LINE:COLUMN: SEVERITY: MESSAGE".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How bad a message is: a note tells and does not count in the exit status;
// an error makes the compiler refuse the file.
enum class Severity { note, warning, error };

// The severity as printed: "note", "warning" or "error".
std::string_view severityName(Severity severity);

// Appends to `line` "FILE:LINE:COLUMN: LABEL: ", LABEL being a severity's
// name or another word of the same place ("fixed"). `file` is shown as given:
// the caller makes it printable.
void appendDiagnosticStart(std::string& line, std::string_view file, std::int64_t lineNumber, std::int64_t column,
                           std::string_view label);

// Returns "FILE:LINE:COLUMN: SEVERITY: MESSAGE\n", `file` shown as given.
std::string diagnosticLine(std::string_view file, std::int64_t lineNumber, std::int64_t column, Severity severity,
                           std::string_view message);
