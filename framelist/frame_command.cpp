/*
 * Runs framelist in one of two modes: printing numbered names, or writing a source list from image
 * files. The option table carries the checks of single options, checkModes adds those of the
 * operands and of options together, and answerCommandLine then tells whether a mode is still to
 * run. Both modes write through the CheckedOutput that runProgram hands in, and give back the exit
 * status.
 */
#include "frame_command.h"

#include "checked_output.h"
#include "frame_names.h"
#include "frame_scan.h"
#include "number_arguments.h"
#include "option_table.h"
#include "printable_text.h"
#include "program_run.h"

#include <cerrno>
#include <limits>
#include <string_view>

namespace {

constexpr const char* programName = "framelist";

constexpr const char* usage =
    "usage: framelist [--start N] [--width W] PREFIX LAST EXTENSION\n"
    "       framelist --scan [--number VALUE] PATH...\n";

// Its first two lines repeat `usage`, so a change of syntax has to be made in both; the default of
// --number stated here is set in runFrameCommand.
constexpr const char* help =
    "usage: framelist [--start N] [--width W] PREFIX LAST EXTENSION\n"
    "       framelist --scan [--number VALUE] PATH...\n"
    "\n"
    "Prints PREFIX, a number and EXTENSION run together, one name a line, for\n"
    "every number from N to LAST: \"framelist --width 3 fx/boom_ 2 .png\" prints\n"
    "fx/boom_000.png, fx/boom_001.png and fx/boom_002.png. Without arguments,\n"
    "framelist asks for the three in French.\n"
    "\n"
    "With --scan, writes a whole source list from the image files at each PATH,\n"
    "a file or a folder (its subfolders too, in name order; hidden files left\n"
    "out): each run of files that differ only in their number, in numeric order,\n"
    "under a header \"#NAME VALUE\" named after the run (hero/walk_1.png: walk).\n"
    "\n"
    "  --start N       the first number (default 0)\n"
    "  --width W       pad the numbers with zeros to W digits, 0 to 10 (default 0)\n"
    "  --scan          write a source list from the frame files at each PATH\n"
    "  --number VALUE  the number after each header of --scan (default 0.1)\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "Exit status: 0 done; 1 --scan left out files (a warning names each) or found\n"
    "none; 2 a PATH cannot be read, the output cannot be written or a bad command\n"
    "line.\n";

const OptionTable optionTable{programName, usage, help,
                              {{"--start", "number", checkNumberArgument},
                               {"--width", "width", checkWidthArgument},
                               {"--scan", ""},
                               {"--number", "number", checkHeaderNumberArgument}},
                              std::numeric_limits<std::size_t>::max(), true};

// The checks of the operands and of the options that go together, beyond
// the table's. Missing operands are an error only when the program is to
// run, so that "framelist --help" prints the help.
void checkModes(CommandLine& line)
{
    const bool scan = optionGiven(optionTable, line, "--scan");
    // These two shape the numbers that listNames prints, and a scan never gets them.
    for (std::string_view option : {"--start", "--width"})
        if (scan && optionGiven(optionTable, line, option))
            refuseCommandLine(line, "option " + quotedText(option) + " does not go with \"--scan\"");
    if (!scan && optionGiven(optionTable, line, "--number"))
        refuseCommandLine(line, "option \"--number\" goes only with \"--scan\"");
    const std::vector<std::string>& operands = line.operands;
    // Only the mode without --scan has a fixed number of operands; a scan takes as many paths as
    // are given.
    if (!scan && operands.size() > 3)
        refuseCommandLine(line, "extra operand " + quotedText(operands[3]));
    // LAST is checked as soon as it is there, whether or not the program is to run.
    if (!scan && operands.size() >= 2)
        if (std::string problem = checkNumberArgument(operands[1]); !problem.empty())
            refuseCommandLine(line, "LAST: " + quotedText(operands[1]) + " " + problem);
    if (line.request != CommandRequest::run)
        return;
    if (scan && operands.empty())
        refuseCommandLine(line, "missing PATH");
    // The count of operands given is the index of the first one missing: with "fx/boom_" alone,
    // names[1] is LAST.
    constexpr const char* names[] = {"PREFIX", "LAST", "EXTENSION"};
    if (!scan && operands.size() < 3)
        refuseCommandLine(line, std::string("missing ") + names[operands.size()]);
}

// Prints the names the command line asks for; returns the exit status.
int listNames(const CommandLine& line, CheckedOutput& out)
{
    FrameNumbers numbers;
    // The index is in range because checkModes asks for three operands before a run, and LAST has
    // been through checkNumberArgument there.
    numbers.last = readNumberArgument(line.operands[1]).value;
    // Without the option, the member keeps the value FrameNumbers starts with; the same goes for
    // the width.
    if (optionGiven(optionTable, line, "--start"))
        numbers.first = readNumberArgument(optionValue(optionTable, line, "--start")).value;
    if (optionGiven(optionTable, line, "--width"))
        numbers.width = readNumberArgument(optionValue(optionTable, line, "--width")).value;
    // Cleared so that a value left by an earlier call is not taken for the reason of a failed
    // write.
    errno = 0;
    if (!writeFrameNames(out.stream, line.operands[0], numbers, line.operands[2]))
        noteFailedWrite(out);
    // Stays 0 even when the write failed: the failure is noted in `out`, not in this status.
    return 0;
}

} // namespace

int runFrameCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    std::string reading;
    return runProgram(programName, out, err, reading, [&](CheckedOutput& output) {
        CommandLine line = readCommandLine(optionTable, args);
        // Has to come before answerCommandLine, so that what it refuses is already in `line` when
        // the answer is chosen.
        checkModes(line);
        // A status of 0 or more ends the run here; a negative one means that the command itself is
        // still to be done.
        if (int status = answerCommandLine(optionTable, line, output, err); status >= 0)
            return status;
        if (!optionGiven(optionTable, line, "--scan"))
            return listNames(line, output);
        // The number stays text all the way to scanFrames, never converted here.
        std::string number = optionGiven(optionTable, line, "--number") ? optionValue(optionTable, line, "--number")
                                                                          : "0.1";
        return scanFrames(programName, line.operands, number, output, err, reading);
    });
}
