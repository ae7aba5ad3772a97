// What the checker reports: findings placed in the source list, printed as
// compilers print them, FILE:LINE:COLUMN: warning: MESSAGE.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How bad a finding is: an error makes the compiler refuse the list.
enum class Severity { warning, error };

// One slip of the list.
struct Finding {
    std::size_t offset = 0; // the byte of the list it concerns; 0 for the whole list
    Severity severity = Severity::warning;
    std::string message;    // English ASCII, tokens quoted with quotedToken
};

// The findings as lines "FILE:LINE:COLUMN: warning: MESSAGE", in the order of
// their places in `text` (findings at one place keep their order).
std::string formatFindings(std::string_view file, std::string_view text, std::vector<Finding> findings);
