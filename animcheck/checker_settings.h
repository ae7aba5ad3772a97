// The settings a list is checked with, and where each comes from: its
// default, the settings file or the command line, which wins over the file
// as the file wins over the defaults.
#pragma once

#include "check_config.h"
#include "check_level.h"
#include "check_registry.h"
#include "list_check.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where a setting comes from when neither the file nor the command line sets it.
constexpr std::string_view fromDefault = "default";
// Where a setting comes from when the command line sets it.
constexpr std::string_view fromCommandLine = "command line";

// Every setting of a check, each with where it comes from: fromDefault,
// fromCommandLine or the name of the settings file.
struct SettingsInForce {
    std::array<CheckLevel, checkCount> levels{};
    std::array<std::string, checkCount> levelsFrom{};
    std::filesystem::path definition;      // the definition file compared, as named
    bool definitionNamed = false;          // by --definition or the file, not the Def.txt beside the list
    std::string definitionFrom{fromDefault};
    bool requireCurrent = false;
    std::string requireCurrentFrom{fromDefault};
    std::vector<std::string> unusedFrames; // glob patterns, relative to unusedFramesFolder
    std::filesystem::path unusedFramesFolder;
    std::string unusedFramesFrom{fromDefault};
    std::filesystem::path configFile;      // the settings file read; empty when none
};

// The defaults of a list in `listFolder`: each check at its registry's
// level, the Def.txt beside the list, not required current, no frame unused
// on purpose.
SettingsInForce defaultSettings(const std::filesystem::path& listFolder);

// Takes the settings of `file`, read from `path`: its paths are relative to
// the folder of `path`.
void applyConfigFile(SettingsInForce& settings, const ConfigFile& file, const std::filesystem::path& path);

// Reads `value`, the value of --check: "NAME=LEVEL" or a comma list of
// them, appended to `levels`. Returns what is wrong with it (an unknown
// check or level, with the valid ones), empty when nothing is.
std::string readCheckOption(std::string_view value, std::vector<std::pair<CheckId, CheckLevel>>& levels);

// The level in force of `check` and where it comes from: an out-of-date
// definition file whose level nothing sets is a warning when it must be current.
std::pair<CheckLevel, std::string> levelInForce(const SettingsInForce& settings, CheckId check);

// The settings as the check of a list takes them, which looks at the files
// beside the list, in `listFolder`, unless `listAlone`.
CheckSettings checkSettingsOf(const SettingsInForce& settings, const std::filesystem::path& listFolder, bool listAlone);

// The settings as --show-config prints them: in the form of the settings
// file, each setting's line ending in "  # " and where its value comes from.
std::string settingsText(const SettingsInForce& settings);
