// How much a check's findings count, as the settings name it: "off" (the
// check reports nothing), "note", "warning" or "error".
#pragma once

#include "diagnostic_line.h"

#include <string_view>

// A check's level: off, or on with the severity of its findings.
struct CheckLevel {
    bool on = true;
    Severity severity = Severity::warning;
};

// The levels, as a message lists them.
constexpr std::string_view checkLevelNames = "off, note, warning and error";

// Reads `name` ("off", "note", "warning" or "error") into `level`; false,
// leaving `level` as it was, for any other name.
bool readCheckLevel(std::string_view name, CheckLevel& level);

// The level's name, as readCheckLevel reads it.
std::string_view checkLevelName(CheckLevel level);
