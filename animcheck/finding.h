// What the checker reports: findings placed in the source list, printed as
// compilers print them, FILE:LINE:COLUMN: warning: MESSAGE.
#pragma once

#include "source_place.h"

#include <cstddef>
#include <string>
#include <string_view>

// How bad a finding is: an error makes the compiler refuse the list.
enum class Severity { warning, error };

// One slip of the list.
struct Finding {
    std::size_t offset = 0; // the byte of the list it concerns; 0 for the whole list
    Severity severity = Severity::warning;
    std::string message;    // English ASCII, tokens quoted with quotedToken
    std::string_view check{}; // the check's short name, a string literal ("frame-size"); empty for none
};

// Appends to `line` the finding as "FILE:LINE:COLUMN: warning: MESSAGE\n",
// its place in `text` counted on by `places`: findings given in the order of
// their offsets count the text forward once.
void formatFinding(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const Finding& finding);
