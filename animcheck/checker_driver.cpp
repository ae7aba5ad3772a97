#include "checker_driver.h"

#include "checked_output.h"
#include "device_path.h"
#include "failure_message.h"
#include "file_contents.h"
#include "finding.h"
#include "language_server.h"
#include "list_check.h"
#include "list_file_fix.h"
#include "option_table.h"
#include "program_run.h"
#include "printable_text.h"
#include "report_format.h"
#include "source_place.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* programName = "animcheck";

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
    "  --require-current  report an out-of-date Def.txt as a warning\n"
    "  --format=FORMAT    gnu (the default, as above), json (one array of objects)\n"
    "                     or github (workflow commands: annotations in a CI run)\n"
    "  --fix              first make the certain fixes in the list (a decimal\n"
    "                     comma, frames in text order), then check what remains\n"
    "  --lsp              serve an editor as a language server on standard input\n"
    "                     and output, checking each list as it is typed\n"
    "  --help             print this help and exit\n"
    "  --version          print the version and exit\n"
    "\n"
    "Exit status: 0 no finding but notes, 1 warnings or errors, 2 the list cannot\n"
    "be read, the report cannot be written or a bad command line.\n";

const OptionTable optionTable{programName, usage, help,
                              {{"--no-files", ""}, {"--require-current", ""}, {"--format", "format"}, {"--fix", ""},
                               {"--lsp", ""}}, 1};

// The command line, once read.
struct CheckOptions {
    std::string path = "DefI.txt";
    bool noFiles = false;
    bool requireCurrent = false;
    ReportFormat format = ReportFormat::gnu;
    bool fix = false;
    bool lsp = false;
};

// Whether --fix may replace the list at `path`: a regular file reached
// by its own name, or none there (the check then tells it cannot be read).
bool fixableFile(const std::string& path)
{
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return true;
    return std::filesystem::is_regular_file(status) && !reachedAmongDevices(path);
}

// Reads the arguments into `options`; returns -1 to go on checking, or the
// exit status when the run ends here (help, version, a usage error).
int readOptions(const std::vector<std::string>& args, CheckOptions& options, CheckedOutput& out, std::FILE* err)
{
    CommandLine line = readCommandLine(optionTable, args);
    if (!line.operands.empty())
        options.path = line.operands[0];
    options.noFiles = optionGiven(optionTable, line, "--no-files");
    options.requireCurrent = optionGiven(optionTable, line, "--require-current");
    const std::string& format = optionValue(optionTable, line, "--format");
    if (optionGiven(optionTable, line, "--format") && !readReportFormat(format, options.format))
        refuseCommandLine(line, "unknown format " + quotedText(format) + "; the formats are gnu, json and github");
    options.fix = optionGiven(optionTable, line, "--fix");
    options.lsp = optionGiven(optionTable, line, "--lsp");
    if (options.fix && !fixableFile(options.path))
        refuseCommandLine(line, "option \"--fix\" needs a regular file, which " + quotedText(options.path) + " is not");
    return answerCommandLine(optionTable, line, out, err);
}

// Checks the list as the command line asks, read into `options`, up to the
// last write of the report; returns the exit status.
int checkList(const std::vector<std::string>& args, CheckOptions& options, CheckedOutput& out, std::FILE* err)
{
    int status = readOptions(args, options, out, err);
    if (status >= 0)
        return status;
    if (options.lsp)
        return serveLanguageClient(stdin, out, err);

    Report report{options.format, printableText(options.path)};
    if (options.fix)
        if (status = fixListFile(options.path, report, out, err); status >= 0)
            return status;
    FileContents source;
    if (int error = readWholeFile(options.path.c_str(), FileMode::text, source); error != 0) {
        writeMessage(err, cannotMessage(programName, "read", options.path, error));
        return 2;
    }
    const std::string_view text = source.bytes();
    CheckSettings settings{!options.noFiles, std::filesystem::path(options.path).parent_path()};
    // What remains to mend is reported; --fix has made what it could.
    settings.fixes = false;
    if (options.requireCurrent)
        settings.severities[static_cast<std::size_t>(CheckId::outOfDate)] = Severity::warning;
    // Each finding is written as soon as the walk has passed its place.
    PlaceCounter places;
    std::string line;
    bool found = false;
    checkListText(text, settings, [&](const Finding& finding) {
        line.clear();
        appendFinding(line, report, advancePlace(places, text, 0, finding.offset), finding);
        writeOutput(out, line);
        found |= finding.severity != Severity::note;
    });
    line.clear();
    appendReportEnd(line, report);
    writeOutput(out, line);
    return found ? 1 : 0;
}

} // namespace

int runChecker(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    CheckOptions options;
    return runProgram(programName, out, err, options.path,
                      [&](CheckedOutput& output) { return checkList(args, options, output, err); });
}
