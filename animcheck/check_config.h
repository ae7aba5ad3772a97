// The checker's settings file, animcheck.toml, read as TOML:
//
//     definition = "out/Def.txt"       # the definition file to compare, relative to this file
//     require-current = true           # an out-of-date definition file is a warning
//     [checks]
//     frame-size = "off"               # a check's level: off, note, warning or error
//     [unlisted-frames]
//     unused = ["*_old.png"]           # frames unused on purpose, relative to this file
#pragma once

#include "check_level.h"
#include "check_registry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a settings file sets; what it leaves out is not set.
struct ConfigFile {
    std::optional<std::string> definition;                 // as written, relative to the file's folder
    std::optional<bool> requireCurrent;
    std::vector<std::pair<CheckId, CheckLevel>> levels;    // in the order of the file
    std::optional<std::vector<std::string>> unusedFrames;  // glob patterns, relative to the file's folder
};

// Where a settings file is wrong, and what is wrong there (English ASCII,
// names quoted with quotedText).
struct ConfigError {
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::string message;
};

// What reading a settings file gives: its settings, or its first error.
struct ConfigReading {
    ConfigFile file;
    std::optional<ConfigError> error;
};

// Reads `text`, a settings file's bytes. TOML that does not parse, a key
// the file may not hold, a value of another type than its key's, an unknown
// check or level, an empty path or a pattern that is none: its error, at
// the place of the key or the value.
ConfigReading readConfigText(std::string_view text);

// The name of the settings file that a list's folder looks for, in it and
// the folders above it.
constexpr std::string_view configFileName = "animcheck.toml";
