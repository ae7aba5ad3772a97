/*
 * Turns a command line into one compilation, at most one English message and an exit status.
 * runCompileCommand hands compileAsAsked to runProgram, which calls it with the checked output.
 * There the arguments fill Options, the option table gets the first chance to answer, and only
 * then is the list compiled. The message carries the result as well: empty means the definition
 * file is written and gives 0, while other text goes to the error stream and gives 1.
 */
#include "compile_command.h"

#include "checked_output.h"
#include "compiler_driver.h"
#include "diagnostic_line.h"
#include "failure_message.h"
#include "native_path.h"
#include "option_table.h"
#include "printable_text.h"
#include "program_run.h"

#include <filesystem>
#include <string_view>

namespace {

constexpr const char* programName = "animdef";
constexpr const char* usageLine = "usage: animdef [-o DEFINITION] [LIST]\n";
constexpr const char* helpText =
    "usage: animdef [-o DEFINITION] [LIST]\n"
    "Compiles the source list LIST (DefI.txt by default) into the definition\n"
    "file DEFINITION, replaced whole or left as it was. Prints nothing when it\n"
    "succeeds and never waits: a build step. Without arguments, animdef compiles\n"
    "DefI.txt into Def.txt with its French messages and status 0.\n"
    "\n"
    "  -o DEFINITION  write the definition file to DEFINITION (default: Def.txt\n"
    "                 in LIST's folder); never the list itself\n"
    "  --help         print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Exit status: 0 when the definition file is written, 1 when nothing is\n"
    "written (the list is refused or cannot be read, the definition file cannot\n"
    "be written), 2 for a bad command line.\n";

const OptionTable optionTable{programName, usageLine, helpText, {{"-o", "definition"}}, 1};

// What the command line asks for.
struct Options {
    std::string list = "DefI.txt";
    std::string definition; // empty: Def.txt in the list's folder
};

// The definition file beside the list at `list`.
std::string definitionBeside(const std::string& list)
{
    // A bare name such as "DefI.txt" has an empty parent path, so its definition file lands in the
    // working directory; that of "art/list.txt" lands in art.
    return nameFromPath(nativePath(list).parent_path() / "Def.txt");
}

// The message of a failed compilation of `options`' files.
std::string failureMessage(const CompileOutcome& outcome, const Options& options)
{
    switch (outcome.failure) {
    case CompileFailure::none:
        return {};
    case CompileFailure::listUnreadable:
        return cannotMessage(programName, "read", options.list, outcome.error);
    // This failure carries no errno value, so its reason is given in words, as for
    // definitionForeign below.
    case CompileFailure::listChanged:
        return cannotMessage(programName, "read", options.list, "it changed while it was read");
    case CompileFailure::strayFrame:
        return diagnosticLine(printableText(options.list), outcome.strayLine, outcome.strayColumn, Severity::error,
                              "frame name " + quotedText(outcome.strayFrame) + " comes before the first header");
    case CompileFailure::listIsDefinition:
        return programMessage(programName, "the definition file " + quotedText(options.definition)
                                               + " would replace the source list " + quotedText(options.list));
    case CompileFailure::definitionForeign:
        return cannotMessage(programName, "write", options.definition, "it is not a definition file");
    // Leaves the switch for the last return, which also gives the function a result if `failure`
    // holds a value no case names.
    case CompileFailure::definitionUnwritable:
        break;
    }
    return cannotMessage(programName, "write", options.definition, outcome.error);
}

// Compiles as the command line asks, read into `options`; returns the exit status.
int compileAsAsked(const std::vector<std::string>& args, Options& options, CheckedOutput& out, std::FILE* err)
{
    CommandLine line = readCommandLine(optionTable, args);
    if (!line.operands.empty())
        options.list = line.operands[0];
    options.definition = optionValue(optionTable, line, "-o");
    // A status of 0 or more ends the run here, before any file is touched; a negative one means
    // there is a compilation to do.
    if (int status = answerCommandLine(optionTable, line, out, err); status >= 0)
        return status;
    // Filled in only now, since the default depends on the list's final name, and before
    // compiling, since failureMessage names the definition file too.
    if (options.definition.empty())
        options.definition = definitionBeside(options.list);
    std::string message = failureMessage(compileSourceList(options.list, options.definition), options);
    writeMessage(err, message);
    return message.empty() ? 0 : 1;
}

} // namespace

int runCompileCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    // Declared outside the lambda, which captures it by reference and fills it in while runProgram
    // runs, so it must outlive that call.
    Options options;
    return runProgram(programName, out, err, options.list,
                      [&](CheckedOutput& output) { return compileAsAsked(args, options, output, err); });
}
