/*
 * Exercises the checker's settings from their text to their effect. Settings text and the
 * "--check" option are read into check levels or an error message, and frame patterns are matched
 * on their own. Defaults, file and command line are then layered in a SettingsInForce, which
 * checkSettingsOf turns into the CheckSettings that a check runs with. The last test gives such
 * settings a stop callback and watches which frame files are still reported.
 */
#include "check_config.h"
#include "check_level.h"
#include "checker_settings.h"
#include "frame_glob.h"
#include "list_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a settings file gives, as the table compares it: "LINE:COLUMN MESSAGE"
// for its error, else one line a setting, in the order of ConfigFile.
std::vector<std::string> settingsOf(std::string_view text)
{
    // An error is returned alone, without the settings read before it, so a table row expects
    // either one error or a list of settings.
    const ConfigReading reading = readConfigText(text);
    if (reading.error)
        return {std::to_string(reading.error->line) + ":" + std::to_string(reading.error->column) + " " +
                reading.error->message};
    const ConfigFile& file = reading.file;
    std::vector<std::string> settings;
    // The optional fields tell an absent key from one that is set: "require-current = false" gives
    // a line, while leaving the key out gives none.
    if (file.definition)
        settings.push_back("definition " + *file.definition);
    if (file.requireCurrent)
        settings.push_back(std::string("require-current ") + (*file.requireCurrent ? "true" : "false"));
    for (const auto& [check, level] : file.levels)
        settings.push_back(std::string(checkInfo(check).name) + " " + std::string(checkLevelName(level)));
    // An empty list adds no line, just as an absent key does.
    if (file.unusedFrames)
        for (const std::string& pattern : *file.unusedFrames)
            settings.push_back("unused " + pattern);
    return settings;
}

struct ConfigCase {
    const char* what;
    std::string text;
    std::vector<std::string> settings;
};

TEST(ConfigText, ReadsEachSettingOrTheFirstErrorAtItsPlace)
{
    // Lines and columns count from 1. An unknown key is reported where the key starts, a bad value
    // where the value starts: in frame-size = "Off" the name and " = " take 13 columns, so the
    // error stands at 14. Messages starting "Error while parsing" are the TOML parser's own words,
    // so changing that library may change these rows. Control bytes in them are escaped, while
    // UTF-8 letters stay readable.
    const std::vector<ConfigCase> cases = {
        {"an empty file sets nothing", "", {}},
        {"comments and blank lines alone", "# nothing\n\n  # here\n", {}},
        {"every key",
         "definition = \"out/Def.txt\"\nrequire-current = true\n[checks]\nframe-size = \"off\"\n"
         "unlisted-frames = \"error\"\nout-of-date = \"note\"\n[unlisted-frames]\nunused = [\"a/*.png\", \"b?.png\"]\n",
         {"definition out/Def.txt", "require-current true", "frame-size off", "unlisted-frames error", "out-of-date note",
          "unused a/*.png", "unused b?.png"}},
        {"the levels in the order of the file", "[checks]\ntext-order = \"warning\"\nmissing-file = \"off\"\n",
         {"text-order warning", "missing-file off"}},
        {"dotted keys and inline tables are tables too", "checks.frame-size = \"note\"\nunlisted-frames = { unused = [] }\n",
         {"frame-size note"}},
        {"an empty list of patterns is a setting", "[unlisted-frames]\nunused = []\n", {}},
        {"require-current false", "require-current = false\n", {"require-current false"}},
        {"a literal string", "definition = 'C:\\game\\Def.txt'\n", {"definition C:\\game\\Def.txt"}},
        {"a key given twice", "require-current = true\nrequire-current = false\n",
         {"2:19 Error while parsing key-value pair: cannot redefine existing boolean 'require-current'"}},
        {"an unknown key after a known one", "require-current = true\n  defintion = \"Def.txt\"\n",
         {"2:3 unknown key \"defintion\"; the keys are definition, require-current, [checks] and [unlisted-frames]"}},
        {"an unknown table", "[check]\n", {"1:2 unknown key \"check\"; the keys are definition, require-current, [checks] and [unlisted-frames]"}},
        {"a level in capitals", "[checks]\nframe-size = \"Off\"\n",
         {"2:14 \"checks.frame-size\" must be one of the levels off, note, warning and error, as a string"}},
        {"a flag written as a number", "require-current = 1\n", {"1:19 \"require-current\" must be true or false"}},
        {"an empty definition", "definition = \"\"\n", {"1:14 \"definition\" must name a file, as a string"}},
        {"an empty pattern", "[unlisted-frames]\nunused = [\"\"]\n", {"2:11 pattern \"\" is empty"}},
        {"a pattern that is a table", "[unlisted-frames]\nunused = [{a = 1}]\n",
         {"2:11 \"unlisted-frames.unused\" must be an array of strings"}},
        {"a table where checks are", "[checks.frame-size]\n",
         {"1:1 \"checks.frame-size\" must be one of the levels off, note, warning and error, as a string"}},
        {"a letter beyond ASCII where a blank may stand", "\xc3\xa9t\xc3\xa9 = 1\n",
         {"1:1 Error while parsing root table: expected keys, tables, whitespace or comments, saw '\xc3\xa9'"}},
        {"a letter beyond ASCII after a line-ending backslash",
         "definition = \"\"\"out/\\\n   \xc3\xa9.txt\"\"\"\n", {"definition out/\xc3\xa9.txt"}},
        {"the parser's words escaped", "require-current = tru\n",
         {"1:22 Error while parsing boolean: expected 'true', saw 'tru\\x0a'"}},
        {"text that is no TOML", "frame-size off\n", {"1:12 Error while parsing key-value pair: expected '=', saw 'o'"}},
    };
    for (const ConfigCase& c : cases)
        EXPECT_EQ(settingsOf(c.text), c.settings) << c.what;
}

struct GlobCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(FrameGlob, MatchesAsTheShellDoesWithinOneFolder)
{
    // Neither "*", "?" nor a negated set matches "/", so a pattern stays within the folders it
    // spells out. A "]" right after "[" and a "-" at the end of a set stand for themselves. In
    // "0[2-5]?.png", the name part "027.png" gives 2 to the set and 7 to "?"; "02.png" leaves "?"
    // only the dot, and the match fails. A set without its end matches nothing, not even its own
    // text.
    const std::vector<GlobCase> cases = {
        {"*_old.png", "walk_old.png", true},
        {"*_old.png", "_old.png", true},
        {"*_old.png", "walk_old.png.bak", false},
        {"*_old.png", "hero/walk_old.png", false},
        {"*/*_old.png", "hero/walk_old.png", true},
        {"ui/playmenu-0[2-5]?.png", "ui/playmenu-027.png", true},
        {"ui/playmenu-0[2-5]?.png", "ui/playmenu-017.png", false},
        {"ui/playmenu-0[2-5]?.png", "ui/playmenu-02.png", false},
        {"ui/playmenu-0[2-5]?.png", "ui/playmenu-0[2-5]x.png", false},
        {"a?c", "a/c", false},
        {"a[!b]c", "axc", true},
        {"a[!b]c", "abc", false},
        {"a[^b]c", "a/c", false},
        {"a[]]c", "a]c", true},
        {"a[x-]c", "a-c", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"*", "", true},
        {"**", "a", true},
        {"a*", "a/b", false},
        {"walk_0001.png", "walk_0001.png", true},
        {"walk_0001.png", "walk_0001.PNG", false},
        {"a[b", "a[b", false},
    };
    for (const GlobCase& c : cases)
        EXPECT_EQ(globMatches(c.pattern, c.name), c.matches) << c.pattern << " on " << c.name;
    // An empty answer means the pattern is well formed. In "a[]" the bracket after "[" is a
    // member, so the set never closes; in "a[!]b]" the last one closes it.
    EXPECT_EQ(globProblem("a[b"), "has a \"[\" without its \"]\"");
    EXPECT_EQ(globProblem("a[]"), "has a \"[\" without its \"]\"");
    EXPECT_EQ(globProblem("a[!]b]"), "");
}

struct CheckOptionCase {
    const char* value;
    std::vector<std::string> levels; // "NAME LEVEL" each, or the error alone
};

TEST(CheckOption, ReadsEachNameAndLevelOrTellsWhatIsWrong)
{
    // A check named twice is listed twice, in the order given, with nothing merged. A trailing
    // comma leaves an empty item, which is an error. The row "=off" spells out the names of the
    // checks in order, so adding or renaming a check means changing it too.
    const std::vector<CheckOptionCase> cases = {
        {"frame-size=off", {"frame-size off"}},
        {"frame-size=off,unlisted-frames=warning,frame-size=error",
         {"frame-size off", "unlisted-frames warning", "frame-size error"}},
        {"frame-size=off,", {"option \"--check\" takes NAME=LEVEL, not \"\""}},
        {"frame-size", {"option \"--check\" takes NAME=LEVEL, not \"frame-size\""}},
        {"frame-size=", {"unknown level \"\" for check \"frame-size\"; the levels are off, note, warning and error"}},
        {"=off", {"unknown check \"\"; the checks are utf16-list, stray-frame, empty-header, nul-byte, duplicate-name, "
                  "cut-number, number-range, missing-number, empty-animation, text-order, missing-header, "
                  "missing-file, unreadable-image, frame-size, unlisted-frames, gap-in-run and out-of-date"}},
    };
    for (const CheckOptionCase& c : cases) {
        std::vector<std::pair<CheckId, CheckLevel>> levels;
        std::string error = readCheckOption(c.value, levels);
        std::vector<std::string> read;
        // When there is an error, only its message is compared; whatever levels may have been read
        // before it are left out.
        if (!error.empty())
            read.push_back(error);
        else
            for (const auto& [check, level] : levels)
                read.push_back(std::string(checkInfo(check).name) + " " + std::string(checkLevelName(level)));
        EXPECT_EQ(read, c.levels) << c.value;
    }
}

TEST(SettingsInForce, CommandLineOverFileOverDefaults)
{
    SettingsInForce settings = defaultSettings("game");
    // Read only to see that an unknown name under [checks] is an error. The settings applied below
    // are built by hand.
    const ConfigReading reading = readConfigText("require-current = true\n[checks]\nframing = 1\n");
    ASSERT_TRUE(reading.error);
    ConfigFile file;
    file.requireCurrent = true;
    file.definition = "../out/Def.txt";
    file.levels = {{CheckId::frameSize, CheckLevel{false, Severity::warning}},
                   {CheckId::textOrder, CheckLevel{true, Severity::error}}};
    file.unusedFrames = std::vector<std::string>{"*_old.png"};
    // The last argument is the settings file's own path, and the relative paths in the file are
    // taken from its folder, here game/sprites.
    applyConfigFile(settings, file, "game/sprites/animcheck.toml");
    // Stands in for a "--check" option. The level and its origin are set together, after the file
    // has been applied, so note replaces the error the file asked for.
    settings.levels[static_cast<std::size_t>(CheckId::textOrder)] = CheckLevel{true, Severity::note};
    settings.levelsFrom[static_cast<std::size_t>(CheckId::textOrder)] = fromCommandLine;

    const CheckSettings check = checkSettingsOf(settings, "game", true);
    EXPECT_FALSE(check.lookAtFiles);
    EXPECT_TRUE(check.off[static_cast<std::size_t>(CheckId::frameSize)]);
    EXPECT_FALSE(check.off[static_cast<std::size_t>(CheckId::textOrder)]);
    EXPECT_EQ(check.severities[static_cast<std::size_t>(CheckId::textOrder)], Severity::note);
    // Neither the file nor the command line gave outOfDate a level, so require-current decides it
    // and makes it a warning. The next line shows that missingFile, equally unset, keeps the
    // severity from its checkInfo.
    EXPECT_EQ(check.severities[static_cast<std::size_t>(CheckId::outOfDate)], Severity::warning);
    EXPECT_EQ(check.severities[static_cast<std::size_t>(CheckId::missingFile)], checkInfo(CheckId::missingFile).severity);
    EXPECT_TRUE(check.requireDefinition);
    EXPECT_TRUE(check.definitionNamed);
    // "../out/Def.txt" from game/sprites goes up to game, which gives game/out/Def.txt with the
    // dots resolved.
    EXPECT_EQ(check.definition, std::filesystem::path("game/out/Def.txt"));
    EXPECT_EQ(check.definitionName, std::filesystem::path("game/out/Def.txt").string());
    EXPECT_EQ(check.unusedFrames, std::vector<std::string>{"*_old.png"});
    EXPECT_EQ(check.unusedFramesFolder, std::filesystem::path("game/sprites"));

    // A level the file sets is not raised by require-current.
    file.levels = {{CheckId::outOfDate, CheckLevel{true, Severity::note}}};
    // requireCurrent is still true in this file object, so the note that comes out shows that an
    // explicit level wins over it.
    applyConfigFile(settings, file, "animcheck.toml");
    EXPECT_EQ(checkSettingsOf(settings, "game", false).severities[static_cast<std::size_t>(CheckId::outOfDate)],
              Severity::note);
}

TEST(ListCheck, LooksAtNoMoreFrameFileOnceItIsToldToStop)
{
    CheckSettings settings;
    // The folder doesn't exist, so any frame file that is looked at gives a missing-file finding;
    // the findings count the looks.
    settings.folder = "no-such-folder-of-frames";
    std::vector<std::string> missing;
    bool stop = false;
    // The callback reads the local variable by reference, so a change made while findings are
    // reported is seen by the running check.
    settings.stopped = [&] { return stop; };
    checkListText("#a 1 a.png b.png c.png\n#b 1 d.png\n", settings, [&](const Finding& finding) {
        if (finding.check == CheckId::missingFile)
            missing.push_back(finding.message);
        // Set anew after any finding, whatever its check, and true once two missing files have
        // been collected.
        stop = missing.size() == 2;
    });
    // The list names four frames. Only a.png and b.png are reported, so the stop takes effect
    // before c.png and also holds for d.png in the next animation.
    EXPECT_EQ(missing, (std::vector<std::string>{"frame file \"a.png\" does not exist", "frame file \"b.png\" does not exist"}));
}

} // namespace
