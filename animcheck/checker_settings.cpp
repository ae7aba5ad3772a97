/*
 * Merges the sources of settings into one SettingsInForce that remembers, beside each value, where
 * it came from. defaultSettings fills it, applyConfigFile overwrites what the settings file sets,
 * and the caller then lays the command line over it, with levels parsed by readCheckOption. The
 * result is turned into the CheckSettings of a run by checkSettingsOf, or into text by
 * settingsText. Both ask levelInForce for the levels, so what is shown is what is checked.
 */
#include "checker_settings.h"

#include "check_listing.h"
#include "native_path.h"
#include "printable_text.h"

#include <cstddef>

namespace {

// The index of `check` in the arrays of the settings.
std::size_t indexOf(CheckId check)
{
    return static_cast<std::size_t>(check);
}

// `path` as the settings show it.
std::string shownPath(const std::filesystem::path& path)
{
    return printableText(nameFromPath(path));
}

} // namespace

SettingsInForce defaultSettings(const std::filesystem::path& listFolder)
{
    SettingsInForce settings;
    // Together with the registry's one row for each id, this fills every level and its origin.
    for (const CheckInfo& check : checkRegistry) {
        settings.levels[indexOf(check.id)] = CheckLevel{true, check.severity};
        settings.levelsFrom[indexOf(check.id)] = fromDefault;
    }
    settings.definition = listFolder / "Def.txt";
    settings.unusedFramesFolder = listFolder;
    return settings;
}

void applyConfigFile(SettingsInForce& settings, const ConfigFile& file, const std::filesystem::path& path)
{
    // The paths and patterns of a settings file are relative to its own folder, which may lie
    // above the list's.
    const std::filesystem::path folder = path.parent_path();
    const std::string from = shownPath(path);
    settings.configFile = path;
    if (file.definition) {
        // With the file in /a, "out/../Def.txt" becomes /a/Def.txt. An absolute path replaces the
        // folder when joined. The normalizing works on the text alone and asks nothing of the
        // disk.
        settings.definition = (folder / nativePath(*file.definition)).lexically_normal();
        settings.definitionNamed = true;
        settings.definitionFrom = from;
    }
    // Tests whether the key was there, not its value: `require-current = false` is taken too, and
    // its origin noted.
    if (file.requireCurrent) {
        settings.requireCurrent = *file.requireCurrent;
        settings.requireCurrentFrom = from;
    }
    for (const auto& [check, level] : file.levels) {
        settings.levels[indexOf(check)] = level;
        settings.levelsFrom[indexOf(check)] = from;
    }
    // The patterns and their folder must change together, as the patterns mean nothing apart from
    // the folder they are relative to.
    if (file.unusedFrames) {
        settings.unusedFrames = *file.unusedFrames;
        settings.unusedFramesFolder = folder;
        settings.unusedFramesFrom = from;
    }
}

std::string readCheckOption(std::string_view value, std::vector<std::pair<CheckId, CheckLevel>>& levels)
{
    // For "frame-size=off,text-order=error" the first comma is at 14, so 15 characters are dropped
    // and "text-order=error" is read next; it has no comma and ends the loop. After a trailing
    // comma an empty item remains, which is refused for its missing '='.
    for (;;) {
        const std::size_t comma = value.find(',');
        const std::string_view item = value.substr(0, comma);
        // The first '=' divides the item, so "frame-size=off=x" asks for the level "off=x", which
        // is unknown.
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            return "option \"--check\" takes NAME=LEVEL, not " + quotedText(item);
        const std::string_view name = item.substr(0, equals), levelName = item.substr(equals + 1);
        const CheckInfo* check = checkNamed(name);
        if (!check)
            return "unknown check " + quotedText(name) + "; the checks are " + checkNames();
        CheckLevel level;
        if (!readCheckLevel(levelName, level))
            return "unknown level " + quotedText(levelName) + " for check " + quotedText(name) + "; the levels are " +
                   std::string(checkLevelNames);
        // Items before a wrong one are already appended when the error returns, so on an error
        // `levels` may hold a part of the value.
        levels.emplace_back(check->id, level);
        if (comma == std::string_view::npos)
            return {};
        value.remove_prefix(comma + 1);
    }
}

std::pair<CheckLevel, std::string> levelInForce(const SettingsInForce& settings, CheckId check)
{
    const std::size_t index = indexOf(check);
    // require-current raises out-of-date to a warning only while its level is the default. A level
    // set in the file or by --check wins, even "off" against --require-current. The origin then
    // names both the setting and where it was set.
    if (check == CheckId::outOfDate && settings.requireCurrent && settings.levelsFrom[index] == fromDefault)
        return {CheckLevel{true, Severity::warning}, "require-current, " + settings.requireCurrentFrom};
    return {settings.levels[index], settings.levelsFrom[index]};
}

CheckSettings checkSettingsOf(const SettingsInForce& settings, const std::filesystem::path& listFolder, bool listAlone)
{
    CheckSettings check;
    check.lookAtFiles = !listAlone;
    check.folder = listFolder;
    for (const CheckInfo& info : checkRegistry) {
        // Asks levelInForce rather than settings.levels, which does not hold the effect of
        // require-current.
        const CheckLevel level = levelInForce(settings, info.id).first;
        check.severities[indexOf(info.id)] = level.severity;
        check.off[indexOf(info.id)] = !level.on;
    }
    check.definition = settings.definition;
    // Beside the list, the file is named as the list's folder holds it.
    check.definitionName = settings.definitionNamed ? shownPath(settings.definition) : std::string("Def.txt");
    check.definitionNamed = settings.definitionNamed;
    // Follows require-current alone, whatever level out-of-date was given.
    check.requireDefinition = settings.requireCurrent;
    check.unusedFrames = settings.unusedFrames;
    check.unusedFramesFolder = settings.unusedFramesFolder;
    return check;
}

std::string settingsText(const SettingsInForce& settings)
{
    // Table headings get an empty origin, so that the last loop writes no comment after them.
    std::vector<std::pair<std::string, std::string>> lines; // each setting, and where it comes from
    lines.emplace_back("definition = " + quotedText(nameFromPath(settings.definition)), settings.definitionFrom);
    lines.emplace_back(std::string("require-current = ") + (settings.requireCurrent ? "true" : "false"),
                       settings.requireCurrentFrom);
    lines.emplace_back("[checks]", "");
    for (const CheckInfo& check : checkRegistry) {
        auto [level, from] = levelInForce(settings, check.id);
        lines.emplace_back(std::string(check.name) + " = \"" + std::string(checkLevelName(level)) + "\"", from);
    }
    lines.emplace_back("[unlisted-frames]", "");
    std::string unused = "unused = [";
    // The separator goes before each pattern but the first; with no pattern the line reads `unused
    // = []`.
    for (std::size_t i = 0; i < settings.unusedFrames.size(); ++i)
        unused += (i > 0 ? ", " : "") + quotedText(settings.unusedFrames[i]);
    lines.emplace_back(unused + "]", settings.unusedFramesFrom);

    std::string text = "# settings file: " +
                       (settings.configFile.empty() ? std::string("none") : shownPath(settings.configFile)) + "\n";
    // The origin follows as a TOML comment, as in `frame-size = "off"  # animcheck.toml`.
    for (const auto& [setting, from] : lines)
        text += setting + (from.empty() ? "" : "  # " + from) + "\n";
    return text;
}
