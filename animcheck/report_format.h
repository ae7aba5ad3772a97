// The forms a report of findings takes: GNU lines for terminals and editors,
// a JSON array for programs, GitHub workflow commands for CI annotations.
#pragma once

#include "finding.h"
#include "source_place.h"

#include <cstddef>
#include <string>
#include <string_view>

// A form of the report.
enum class ReportFormat {
    gnu,    // FILE:LINE:COLUMN: SEVERITY: MESSAGE [CHECK]
    json,   // [{"file": ..., "line": ..., "column": ..., "severity": ..., "check": ..., "message": ...}, ...]
    github, // ::SEVERITY file=FILE,line=LINE,col=COLUMN,title=CHECK::MESSAGE
};

// Sets `format` to the form named `name` ("gnu", "json" or "github");
// returns false, leaving it, for any other name.
bool readReportFormat(std::string_view name, ReportFormat& format);

// A report being written: its form, the list's path as the findings show it
// (printable already), and how many findings it holds so far.
struct Report {
    ReportFormat format = ReportFormat::gnu;
    std::string file;
    std::size_t findings = 0;
};

// Appends to `out` the finding, which stands at `place` of the list, in the
// report's form (with what comes before it, as JSON's separator), and counts
// it. A fix made is a note of its check in every form, but GNU's, where it
// is "FILE:LINE:COLUMN: fixed: MESSAGE".
void appendFinding(std::string& out, Report& report, TextPlace place, const Finding& finding);

// Appends to `out` what ends the report: JSON's closing bracket (the whole
// empty array "[]" when it holds no finding); nothing for the other forms.
void appendReportEnd(std::string& out, const Report& report);
