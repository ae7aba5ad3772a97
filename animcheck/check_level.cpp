/*
 * Translates between a CheckLevel and its name; severities are named by severityName in both
 * directions, so they agree, while "off", which is no Severity, is handled apart.
 */
#include "check_level.h"

#include <array>

namespace {

constexpr std::array<Severity, 3> severities = {Severity::note, Severity::warning, Severity::error};

} // namespace

bool readCheckLevel(std::string_view name, CheckLevel& level)
{
    if (name == "off") {
        // Only `on` changes; the severity keeps its earlier value.
        level.on = false;
        return true;
    }
    for (Severity severity : severities)
        if (name == severityName(severity)) {
            level = CheckLevel{true, severity};
            return true;
        }
    return false;
}

std::string_view checkLevelName(CheckLevel level)
{
    return level.on ? severityName(level.severity) : std::string_view("off");
}
