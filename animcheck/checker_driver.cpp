/*
 * Runs the checker from its arguments to its exit status. runChecker wraps checkList in
 * runProgram; checkList reads the options, then the settings, and then either answers a listing
 * request or checks the list and writes each finding as it comes. The helpers share one
 * convention: -1 means go on, and 0 or more is the exit status to return at once. Settings are
 * layered in readSettings, defaults first, then the settings file, then the command line, so the
 * later layer wins.
 */
#include "checker_driver.h"

#include "check_config.h"
#include "check_listing.h"
#include "checked_output.h"
#include "checker_settings.h"
#include "config_search.h"
#include "diagnostic_line.h"
#include "device_path.h"
#include "failure_message.h"
#include "file_contents.h"
#include "finding.h"
#include "language_server.h"
#include "list_check.h"
#include "list_file_fix.h"
#include "native_path.h"
#include "option_table.h"
#include "program_run.h"
#include "printable_text.h"
#include "report_format.h"
#include "source_place.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr const char* programName = "animcheck";

// The same line opens `help` below, so a change to one belongs in the other.
constexpr const char* usage = "usage: animcheck [--no-files] [--require-current] [--format=FORMAT] [--fix] [PATH]\n";

constexpr const char* help =
    "usage: animcheck [--no-files] [--require-current] [--format=FORMAT] [--fix] [PATH]\n"
    "\n"
    "Checks a source list (PATH, DefI.txt by default) for the slips of hand typing\n"
    "and prints each as FILE:LINE:COLUMN: warning: MESSAGE [CHECK] (error: when\n"
    "animdef refuses the list). Frame files and Def.txt are looked up in the list's\n"
    "folder; a Def.txt that animdef would now write differently is a note.\n"
    "\n"
    "  --no-files         check the list alone; look at no other file\n"
    "  --require-current  report an out-of-date or missing Def.txt as a warning\n"
    "  --format=FORMAT    gnu (the default, as above), json (one array of objects)\n"
    "                     or github (workflow commands: annotations in a CI run)\n"
    "  --fix              first make the certain fixes in the list (a decimal\n"
    "                     comma, frames in text order), then check what remains\n"
    "  --check NAME=LEVEL set the check NAME's level: off, note, warning or error;\n"
    "                     repeated, or a comma list (frame-size=off,text-order=error)\n"
    "  --definition=PATH  compare PATH, not the Def.txt beside the list, even with\n"
    "                     --no-files\n"
    "  --config=PATH      read the settings from PATH, not from the animcheck.toml\n"
    "                     found in the list's folder or the nearest folder above it\n"
    "  --no-config        read no settings file\n"
    "  --list-checks      print every check, its default level, whether --fix mends\n"
    "                     it and what it finds, and exit\n"
    "  --show-config      print the settings in force and where each comes from,\n"
    "                     and exit\n"
    "  --lsp              serve an editor as a language server on standard input\n"
    "                     and output, checking each list as it is typed\n"
    "  --help             print this help and exit\n"
    "  --version          print the version and exit\n"
    "\n"
    "The command line wins over the settings file, the file over the defaults.\n"
    "\n"
    "Exit status: 0 no finding but notes, 1 warnings or errors, 2 the list or the\n"
    "settings file cannot be read, a bad settings file or command line, or the\n"
    "report cannot be written.\n";

// The names are those that readOptions asks for: a new option needs a row here, a reading there
// and a line in `help`.
const OptionTable optionTable{programName, usage, help,
                              {{"--no-files", ""},
                               {"--require-current", ""},
                               {"--format", "format"},
                               {"--fix", ""},
                               {"--check", "NAME=LEVEL", nullptr, true},
                               {"--definition", "path"},
                               {"--config", "path"},
                               {"--no-config", ""},
                               {"--list-checks", ""},
                               {"--show-config", ""},
                               {"--lsp", ""}},
                              1};

// The command line, once read.
struct CheckOptions {
    // Stands when the command line names no list.
    std::string path = "DefI.txt";
    bool noFiles = false;
    bool requireCurrent = false;
    ReportFormat format = ReportFormat::gnu;
    bool fix = false;
    // Repeats are kept, and readSettings applies them in turn, so frame-size=off followed by
    // frame-size=error ends as error.
    std::vector<std::pair<CheckId, CheckLevel>> levels; // by --check, in order
    std::string definition;                             // by --definition; empty when not given
    std::string config;                                 // by --config; empty when not given
    bool noConfig = false;
    bool listChecks = false;
    bool showConfig = false;
    bool lsp = false;
};

// Reads the arguments into `options`; returns -1 to go on checking, or the
// exit status when the run ends here (help, version, a usage error).
int readOptions(const std::vector<std::string>& args, CheckOptions& options, CheckedOutput& out, std::FILE* err)
{
    // What is wrong is noted on `line` with refuseCommandLine, and answerCommandLine at the end
    // turns the line, with its refusals or its request for help, into the status.
    CommandLine line = readCommandLine(optionTable, args);
    if (!line.operands.empty())
        options.path = line.operands[0];
    options.noFiles = optionGiven(optionTable, line, "--no-files");
    options.requireCurrent = optionGiven(optionTable, line, "--require-current");
    const std::string& format = optionValue(optionTable, line, "--format");
    // The format is read only when the option was given; without it the value has nothing to say
    // and options.format stays gnu.
    if (optionGiven(optionTable, line, "--format") && !readReportFormat(format, options.format))
        refuseCommandLine(line, "unknown format " + quotedText(format) + "; the formats are gnu, json and github");
    options.fix = optionGiven(optionTable, line, "--fix");
    options.lsp = optionGiven(optionTable, line, "--lsp");
    // This needs both options.path and options.fix, so it stands after the two are read.
    if (options.fix && isSpecialFile(options.path))
        refuseCommandLine(line, "option \"--fix\" needs a regular file, which " + quotedText(options.path) + " is not");
    // readCheckOption appends to options.levels as it goes and returns an empty text when the
    // whole value was good.
    for (const std::string& value : optionValues(optionTable, line, "--check"))
        if (std::string wrong = readCheckOption(value, options.levels); !wrong.empty())
            refuseCommandLine(line, wrong);
    options.definition = optionValue(optionTable, line, "--definition");
    options.config = optionValue(optionTable, line, "--config");
    options.noConfig = optionGiven(optionTable, line, "--no-config");
    if (options.noConfig && !options.config.empty())
        refuseCommandLine(line, "options \"--config\" and \"--no-config\" exclude each other");
    options.listChecks = optionGiven(optionTable, line, "--list-checks");
    options.showConfig = optionGiven(optionTable, line, "--show-config");
    return answerCommandLine(optionTable, line, out, err);
}

// Reads the settings the command line in `options` and the settings file
// give into `settings`; returns -1 to go on, or 2 when the file cannot be
// read or is wrong, said on `err`.
int readSettings(const CheckOptions& options, SettingsInForce& settings, std::FILE* err)
{
    // For a bare name such as DefI.txt the parent path is empty, and the default definition then
    // becomes plain Def.txt in the working directory.
    const std::filesystem::path listFolder = nativePath(options.path).parent_path();
    // Must come first: it overwrites the whole of `settings`, so layers applied earlier would be
    // lost.
    settings = defaultSettings(listFolder);
    std::optional<std::filesystem::path> config;
    // A path given by --config replaces the search. With --no-config, or when the search finds
    // nothing, `config` stays empty and the defaults stand.
    if (!options.config.empty())
        config = nativePath(options.config);
    else if (!options.noConfig)
        config = findConfigFile(listFolder);
    if (config) {
        const std::string name = nameFromPath(*config);
        FileContents text;
        // A settings file that was named or found but cannot be read ends the run; falling back to
        // the defaults would check with other levels than the user set.
        if (int error = readWholeFile(name.c_str(), FileMode::text, text); error != 0) {
            writeMessage(err, cannotMessage(programName, "read", name, error));
            return 2;
        }
        const ConfigReading reading = readConfigText(text.bytes());
        if (reading.error) {
            // Written as a diagnostic line on `err` whatever --format says, so the place of the
            // mistake reads like that of a finding.
            writeMessage(err, diagnosticLine(printableText(name), reading.error->line, reading.error->column,
                                             Severity::error, reading.error->message));
            return 2;
        }
        applyConfigFile(settings, reading.file, *config);
    }
    // The option can only turn this on. When it is absent, the value from the file or the default
    // is kept, together with its origin.
    if (options.requireCurrent) {
        settings.requireCurrent = true;
        settings.requireCurrentFrom = fromCommandLine;
    }
    if (!options.definition.empty()) {
        // Taken as typed, not joined to a folder, unlike the definition of a settings file, which
        // is relative to that file.
        settings.definition = nativePath(options.definition);
        settings.definitionNamed = true;
        settings.definitionFrom = fromCommandLine;
    }
    for (const auto& [check, level] : options.levels) {
        settings.levels[static_cast<std::size_t>(check)] = level;
        settings.levelsFrom[static_cast<std::size_t>(check)] = fromCommandLine;
    }
    return -1;
}

// Checks the list as the command line asks, read into `options`, up to the
// last write of the report; returns the exit status.
int checkList(const std::vector<std::string>& args, CheckOptions& options, CheckedOutput& out, std::FILE* err)
{
    int status = readOptions(args, options, out, err);
    if (status >= 0)
        return status;
    // Answered before readSettings, so the settings options of this command line are not applied
    // to the server's run here.
    if (options.lsp)
        return serveLanguageClient(stdin, out, err);
    // Needs no settings, so a broken settings file does not keep the checks from being listed.
    if (options.listChecks) {
        writeOutput(out, checksListing());
        return 0;
    }
    SettingsInForce inForce;
    if (status = readSettings(options, inForce, err); status >= 0)
        return status;
    // Comes after the settings are layered but before the list is opened, so it works even where
    // the list does not exist.
    if (options.showConfig) {
        writeOutput(out, settingsText(inForce));
        return 0;
    }

    CheckSettings settings = checkSettingsOf(inForce, nativePath(options.path).parent_path(), options.noFiles);
    // What remains to mend is reported; --fix has made what it could.
    settings.fixes = false;
    // Lets the check see that a write has failed, so that it need not go on for a report nobody
    // gets. It holds `out` by reference.
    settings.stopped = [&out] { return out.error != 0; };
    Report report{options.format, printableText(options.path)};
    // Must run before the list is read below, so that the text and the offsets of the findings are
    // those of the mended file. A status of 0 or more ends the run without a check.
    if (options.fix)
        if (status = fixListFile(options.path, settings.off, report, out, err); status >= 0)
            return status;
    FileContents source;
    if (int error = readWholeFile(options.path.c_str(), FileMode::text, source); error != 0) {
        writeMessage(err, cannotMessage(programName, "read", options.path, error));
        return 2;
    }
    // A view into `source`, which must therefore live until the walk is over.
    const std::string_view text = source.bytes();
    // Each finding is written as soon as the walk has passed its place.
    PlaceCounter places;
    std::string line;
    bool found = false;
    // The callback reuses `line` to spare allocations, and `places` carries the count of lines
    // from one finding to the next.
    checkListText(text, settings, [&](const Finding& finding) {
        line.clear();
        appendFinding(line, report, advancePlace(places, text, 0, finding.offset), finding);
        writeOutput(out, line);
        // Notes do not count: three notes leave the exit status at 0, and one warning among them
        // makes it 1.
        found |= finding.severity != Severity::note;
    });
    // The end is written even when there was no finding, since a format such as json has to be
    // closed.
    line.clear();
    appendReportEnd(line, report);
    writeOutput(out, line);
    return found ? 1 : 0;
}

} // namespace

int runChecker(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    // Lives outside the callback, which fills it through a reference.
    CheckOptions options;
    return runProgram(programName, out, err, options.path,
                      [&](CheckedOutput& output) { return checkList(args, options, output, err); });
}
