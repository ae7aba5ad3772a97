// The checks of a source list, in one table: the one place that names them,
// tells how bad each one's findings are by default, what it looks for and
// whether its findings carry the fix that mends them. Adding a check is a
// name here and a row in its table.
#pragma once

#include "diagnostic_line.h"

#include <array>
#include <cstddef>
#include <string_view>

// The checks, in the order of their rows in checkRegistry.
enum class CheckId {
    utf16List,
    strayFrame,
    emptyHeader,
    nulByte,
    duplicateName,
    cutNumber,
    numberRange,
    missingNumber,
    emptyAnimation,
    textOrder,
    missingHeader,
    missingFile,
    unreadableImage,
    frameSize,
    unlistedFrames,
    gapInRun,
    outOfDate,
};

// Where a check looks, which also orders the findings at one place of the
// list: the list's own first, then the frame files', then Def.txt's.
enum class CheckFamily { list, frameFile, definitionFile };

// One check.
struct CheckInfo {
    CheckId id;
    std::string_view name;    // short and stable, as reports print it ("missing-file")
    Severity severity;        // of its findings, unless a setting changes it
    CheckFamily family;
    bool fixes;               // its findings may carry a fix, which --fix makes
    std::string_view summary; // what it looks for, one line of English
};

constexpr std::size_t checkCount = static_cast<std::size_t>(CheckId::outOfDate) + 1;

// Every check, in the order of CheckId.
extern const std::array<CheckInfo, checkCount> checkRegistry;

// The check `id`.
const CheckInfo& checkInfo(CheckId id);

// The check named `name`; null when no check bears that name.
const CheckInfo* checkNamed(std::string_view name);

// The severity of each check's findings, by CheckId: the defaults, which a
// setting may change one check at a time.
using CheckSeverities = std::array<Severity, checkCount>;

// Each check's default severity.
CheckSeverities defaultSeverities();
