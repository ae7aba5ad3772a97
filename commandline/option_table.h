// A program's command line: the options and operands it takes, read in one
// pass that also answers --help, --version and the usage errors.
#pragma once

#include "checked_output.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Checks an option's value: empty when it is fine, else what is wrong with
// it, said of the value, e.g. "is not a whole number".
using ValueCheck = std::string (*)(std::string_view value);

// One option of a program besides --help and --version.
struct OptionSpec {
    std::string_view name;        // as typed: "--no-files", "-o"
    std::string_view valueName;   // what the next argument is, "page" for "-o PAGE"; empty for a flag
    ValueCheck check = nullptr;   // the check of its value; none when any value will do
    bool repeats = false;         // it may be given more than once, each value kept
};

// What a program takes on its command line, and what it prints for --help
// and after a usage error.
struct OptionTable {
    std::string_view program;        // the program's name, at the start of its messages
    std::string_view usage;          // the usage line, ending with a line break
    std::string_view help;           // the whole --help text
    std::vector<OptionSpec> options;
    std::size_t maxOperands = 0;     // how many operands it takes at most
    bool numberOperands = false;     // whether "-" then a digit ("-1") is an operand, not an option
};

// What the command line asks the program to do.
enum class CommandRequest { run, help, version, usageError };

// A command line read against an OptionTable.
struct CommandLine {
    CommandRequest request = CommandRequest::run;
    std::string error;                 // for usageError: the first one, e.g. unknown option "--bogus"
    std::vector<bool> given;           // for each option of the table, whether it was given
    std::vector<std::string> values;   // for each option of the table, its value; empty for a flag or one not given
    std::vector<std::vector<std::string>> everyValue; // for each option of the table, each value given, in order
    std::vector<std::string> operands; // the operands, in order
};

// Reads `args` (the program's name left out) against `table`. Every
// argument is read before the request is decided: any usage error (an
// unknown option, an operand too many, an option without its value, with a
// value twice unless it repeats, or with a value its check refuses) makes it usageError
// whatever comes before or after it, and only then --help (or else
// --version) makes it help (version). A flag may be given more than once.
// An option that takes a value and begins with "--" also takes it joined by
// '=': "--format=json" as "--format json". After "--" every argument is an
// operand; "-" alone is an operand, and so is a negative number where the
// table says so.
CommandLine readCommandLine(const OptionTable& table, const std::vector<std::string>& args);

// Makes the command line a usage error with `error`, a check of the program's
// own beyond the table's; an error found before is the one kept.
void refuseCommandLine(CommandLine& line, std::string error);

// Whether the option `name` of the table was given.
bool optionGiven(const OptionTable& table, const CommandLine& line, std::string_view name);

// The value given to the option `name` of the table; empty when it was not given.
// For an option that repeats, the last one.
const std::string& optionValue(const OptionTable& table, const CommandLine& line, std::string_view name);

// Every value given to the option `name` of the table, in order; none when it was not given.
const std::vector<std::string>& optionValues(const OptionTable& table, const CommandLine& line, std::string_view name);

// Answers a request other than run: the help text or "PROGRAM VERSION" on
// `out` and 0, or the usage error ("PROGRAM: ERROR" then the usage line) on
// `err` and 2. Returns -1, writing nothing, when the program is to run.
int answerCommandLine(const OptionTable& table, const CommandLine& line, CheckedOutput& out, std::FILE* err);
