#include "checker_driver.h"

#include "definition_file_writer.h"
#include "file_checks.h"
#include "finding.h"
#include "list_checks.h"
#include "project_version.h"
#include "source_list_reader.h"
#include "whole_file.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr const char* usage = "usage: animcheck [--no-files] [PATH]\n";

constexpr const char* help =
    "usage: animcheck [--no-files] [PATH]\n"
    "\n"
    "Checks a source list (PATH, DefI.txt by default) for the slips of hand typing\n"
    "and prints each as FILE:LINE:COLUMN: warning: MESSAGE (error: when animdef\n"
    "refuses the list). Frame files and Def.txt are looked up in the list's folder.\n"
    "\n"
    "  --no-files  check the list alone; look at no other file\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Exit status: 0 no finding, 1 findings, 2 the list cannot be read or a bad\n"
    "command line.\n";

// The command line, once read.
struct CheckOptions {
    std::string path = "DefI.txt";
    bool noFiles = false;
};

void print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

// Reads the arguments into `options`; returns -1 to go on checking, or the
// exit status when the run ends here.
int readOptions(int argc, const char* const* argv, CheckOptions& options, std::FILE* out, std::FILE* err)
{
    bool pathGiven = false, optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--help") {
            print(out, help);
            return 0;
        }
        if (!optionsEnded && arg == "--version") {
            print(out, std::string("animcheck ") + projectVersion + "\n");
            return 0;
        }
        if (!optionsEnded && arg == "--no-files") {
            options.noFiles = true;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            print(err, "animcheck: unknown option " + std::string(arg) + "\n" + usage);
            return 2;
        } else if (pathGiven) {
            print(err, "animcheck: only one source list may be given\n" + std::string(usage));
            return 2;
        } else {
            options.path = arg;
            pathGiven = true;
        }
    }
    return -1;
}

} // namespace

int runChecker(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    CheckOptions options;
    int status = readOptions(argc, argv, options, out, err);
    if (status >= 0)
        return status;

    WholeFile source;
    if (int error = loadWholeFile(options.path.c_str(), source); error != 0) {
        print(err, "animcheck: cannot read " + options.path + ": " + std::strerror(error) + "\n");
        return 2;
    }
    const std::string_view text(source.data, source.size);
    // The compiler's table, read on past a stray frame, so that the walk
    // reports the whole list; without one it is the table animdef writes.
    const AnimTable table = readSourceList(text, true);
    ListCheck check = checkSourceList(text, table, !options.noFiles);
    if (!options.noFiles) {
        std::filesystem::path folder = std::filesystem::path(options.path).parent_path();
        checkFrameFiles(folder, check.frames, check.findings);
        if (table.strayFrameLine == 0)
            checkDefinitionFile(folder, definitionFileText(table, text), check.findings);
    }
    print(out, formatFindings(options.path, text, check.findings));
    bool found = !check.findings.empty();
    releaseWholeFile(source);
    return found ? 1 : 0;
}
