// What the checker reports: findings placed in the source list, printed as
// compilers print them, FILE:LINE:COLUMN: warning: MESSAGE [CHECK].
#pragma once

#include "source_place.h"

#include <cstddef>
#include <string>
#include <string_view>

// How bad a finding is: a note tells and does not count in the exit status;
// an error makes the compiler refuse the list.
enum class Severity { note, warning, error };

// One slip of the list.
struct Finding {
    std::size_t offset = 0; // the byte of the list it concerns; 0 for the whole list
    Severity severity = Severity::warning;
    std::string message;      // English, tokens quoted with quotedText
    std::string_view check{}; // the check's short stable name, a string literal ("missing-file"); empty for none
};

// Appends to `line` the finding, which stands at `place`, as
// "FILE:LINE:COLUMN: SEVERITY: MESSAGE [CHECK]\n" (without " [CHECK]" when
// it names no check).
void appendGnuLine(std::string& line, std::string_view file, TextPlace place, const Finding& finding);

// Appends to `line` the finding as appendGnuLine does, its place in `text`
// counted on by `places`: findings given in the order of their offsets
// count the text forward once.
void formatFinding(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const Finding& finding);

// The severity as printed: "note", "warning" or "error".
std::string_view severityName(Severity severity);
