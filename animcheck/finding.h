// What the checker reports: findings placed in the source list, printed as
// compilers print them, FILE:LINE:COLUMN: warning: MESSAGE [CHECK], each
// with the fix that mends it when one is certain.
#pragma once

#include "check_registry.h"
#include "diagnostic_line.h"
#include "source_place.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One change of the list: its bytes [offset, offset + size) become `text`.
struct TextEdit {
    std::size_t offset = 0;
    std::size_t size = 0;
    std::string text;
};

// What mends a finding: its edits, in list order and none overlapping
// another, and what the list says once they are made (English ASCII,
// tokens quoted with quotedText). No edit: no fix.
struct Fix {
    std::vector<TextEdit> edits;
    std::string message;
};

// One slip of the list.
struct Finding {
    std::size_t offset = 0; // the byte of the list it concerns; 0 for the whole list
    CheckId check = CheckId::missingFile;
    Severity severity = Severity::warning;
    std::string message; // English, tokens quoted with quotedText
    Fix fix{};           // the fix that mends it, when one is certain
    bool fixMade = false; // it tells of a fix made (--fix): a note at the fix's first edit
};

// A finding of `check` at `offset`, of the check's default severity.
Finding makeFinding(CheckId check, std::size_t offset, std::string message, Fix fix = {});

// The finding that tells of `fixed`'s fix once made: a note of the same
// check at the fix's first edit, its message the fix's.
Finding fixMadeFinding(const Finding& fixed);

// The check's name, as reports print it.
std::string_view checkName(CheckId check);

// Appends to `line` the finding, which stands at `place`, as
// "FILE:LINE:COLUMN: SEVERITY: MESSAGE [CHECK]\n"; a fix made, as
// "FILE:LINE:COLUMN: fixed: MESSAGE\n".
void appendGnuLine(std::string& line, std::string_view file, TextPlace place, const Finding& finding);

// Appends to `line` the finding as appendGnuLine does, its place in `text`
// counted on by `places`: findings given in the order of their offsets
// count the text forward once.
void formatFinding(std::string& line, std::string_view file, std::string_view text, PlaceCounter& places,
                   const Finding& finding);
