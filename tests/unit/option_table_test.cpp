/*
 * Checks how a command line is read against a table of options, and how the result is answered.
 * The reading tests walk rows of arguments: each row goes through readCommandLine with one of four
 * constant tables, and the request, error, operands or option values of the returned line are
 * compared with the row. A line is looked up with the same table that read it, since optionGiven,
 * optionValue and optionValues take both. The last test hands the line on to answerCommandLine and
 * compares the status and the bytes that reached the two streams.
 */
#include "option_table.h"

#include "file_bytes.h"
#include "project_version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A tool with a flag, an option with a value and at most one operand.
const OptionTable table{"tool", "usage: tool [--quiet] [-o PAGE] [PATH]\n", "the help\n",
                        {{"--quiet", ""}, {"-o", "page"}}, 1};

// The last three fields are compared for a run alone, so the rows for help, version and errors
// leave them empty or false without claiming anything by it.
struct ArgumentsCase {
    std::vector<std::string> args;
    CommandRequest request;
    std::string error;                 // for usageError
    std::vector<std::string> operands; // for run
    bool quiet;
    // Empty also means that -o is not given: the expected answer of optionGiven is derived from
    // it. That works because an empty value of -o is a usage error and so cannot occur in a run.
    std::string page;
};

constexpr CommandRequest run = CommandRequest::run, help = CommandRequest::help,
                         version = CommandRequest::version, usageError = CommandRequest::usageError;

// The rows fix which outcome wins. A usage error beats --help and --version wherever it stands,
// --help beats --version in either order, and of two errors the first in the arguments is
// reported: "a", "b", "--bogus" complains of the extra operand, "--bogus", "a", "b" of the unknown
// option.
TEST(ReadCommandLine, DecidesOnceEveryArgumentIsRead)
{
    // An option with a value takes the next argument whatever it looks like, so "-o", "--help"
    // sets the page and asks for no help. After "--" the arguments are operands: in "--", "-o",
    // "--" the first operand is "-o", and the second "--" is one too many. A flag may be repeated,
    // while -o may not. Control bytes of an argument appear escaped in the message.
    const ArgumentsCase cases[] = {
        {{}, run, "", {}, false, ""},
        {{"list.txt"}, run, "", {"list.txt"}, false, ""},
        {{"--quiet", "list.txt", "--quiet"}, run, "", {"list.txt"}, true, ""},
        {{"-o", "p.html", "list.txt"}, run, "", {"list.txt"}, false, "p.html"},
        {{"list.txt", "-o", "--help"}, run, "", {"list.txt"}, false, "--help"},
        {{"-"}, run, "", {"-"}, false, ""},
        {{"--", "--help"}, run, "", {"--help"}, false, ""},
        {{"--", "-o", "--"}, usageError, "extra operand \"--\"", {}, false, ""},
        {{"--help"}, help, "", {}, false, ""},
        {{"--version"}, version, "", {}, false, ""},
        {{"--version", "--help"}, help, "", {}, false, ""},
        {{"--help", "--version"}, help, "", {}, false, ""},
        {{"a", "--help", "-o", "p"}, help, "", {}, false, ""},
        {{"--help", "--bogus"}, usageError, "unknown option \"--bogus\"", {}, false, ""},
        {{"--bogus", "--help"}, usageError, "unknown option \"--bogus\"", {}, false, ""},
        {{"--version", "--bogus"}, usageError, "unknown option \"--bogus\"", {}, false, ""},
        {{"-q"}, usageError, "unknown option \"-q\"", {}, false, ""},
        {{"--quiet=yes"}, usageError, "unknown option \"--quiet=yes\"", {}, false, ""},
        {{"--he\x1b[2J\x7f"}, usageError, "unknown option \"--he\\x1b[2J\\x7f\"", {}, false, ""},
        {{"a", "b", "--help"}, usageError, "extra operand \"b\"", {}, false, ""},
        {{"--help", "a", "b"}, usageError, "extra operand \"b\"", {}, false, ""},
        {{"a", "b\x07", "c"}, usageError, "extra operand \"b\\x07\"", {}, false, ""},
        {{"a", "b", "--bogus"}, usageError, "extra operand \"b\"", {}, false, ""},
        {{"--bogus", "a", "b"}, usageError, "unknown option \"--bogus\"", {}, false, ""},
        {{"--help", "-o"}, usageError, "option \"-o\" needs a page", {}, false, ""},
        {{"-o", "", "--version"}, usageError, "option \"-o\" needs a page", {}, false, ""},
        {{"-o", "a", "-o", "b", "--help"}, usageError, "option \"-o\" given twice", {}, false, ""},
    };
    for (const ArgumentsCase& c : cases) {
        std::string shown;
        // The brackets keep the bounds of the arguments visible in a failure: an empty page shows
        // as [-o][].
        for (const std::string& arg : c.args)
            shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        CommandLine line = readCommandLine(table, c.args);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.error, c.error);
        if (c.request == run) {
            EXPECT_EQ(line.operands, c.operands);
            EXPECT_EQ(optionGiven(table, line, "--quiet"), c.quiet);
            EXPECT_EQ(optionGiven(table, line, "-o"), !c.page.empty());
            // For an option that is not given, optionValue has to return an empty string.
            EXPECT_EQ(optionValue(table, line, "-o"), c.page);
        }
    }
}

// A tool whose operands may be negative numbers and whose option's value is checked.
std::string checkDigits(std::string_view value)
{
    // An empty result accepts the value. Any other text becomes the end of the error, after the
    // option and the quoted value: "x1" has an 'x' at position 0, so the message reads option
    // "--from": "x1" is not a number.
    return value.find_first_not_of("-0123456789") == std::string_view::npos ? "" : "is not a number";
}

// The 2 is the largest number of operands, so a third one is an error. The closing true is what
// lets "-20" pass as an operand instead of an unknown option.
const OptionTable numbers{"tool", "usage: tool [--from N] A B\n", "the help\n", {{"--from", "number", checkDigits}}, 2, true};

struct NumbersCase {
    std::vector<std::string> args;
    CommandRequest request;
    std::string error;                 // for usageError
    std::vector<std::string> operands; // for run
    // Empty where --from is not given.
    std::string from;
};

// The rows also fix the order of the checks on a repeated option. The first value is checked
// before the repetition is noticed, so "--from", "x", "--from", "y" complains of "x". The
// repetition is noticed before the second value is checked, so "--from=-3", "--from", "x" is
// reported as given twice.
TEST(ReadCommandLine, TakesNegativeNumbersAsOperandsAndChecksValues)
{
    // The leave for negative numbers does not cover every argument with a leading minus: "-x"
    // stays an unknown option. "--help" after --from is its value, refused by checkDigits and not
    // answered as help.
    const NumbersCase cases[] = {
        {{"-1", "-20"}, run, "", {"-1", "-20"}, ""},
        {{"--from", "-3", "-1"}, run, "", {"-1"}, "-3"},
        {{"--from", "--help"}, usageError, "option \"--from\": \"--help\" is not a number", {}, ""},
        {{"--help", "--from", "x1"}, usageError, "option \"--from\": \"x1\" is not a number", {}, ""},
        {{"--from", "x", "--from", "y"}, usageError, "option \"--from\": \"x\" is not a number", {}, ""},
        {{"--from", "\x1b"}, usageError, "option \"--from\": \"\\x1b\" is not a number", {}, ""},
        {{"--from=-3", "-1"}, run, "", {"-1"}, "-3"},
        {{"--from=x1", "-1"}, usageError, "option \"--from\": \"x1\" is not a number", {}, ""},
        {{"--from=-3", "--from", "x"}, usageError, "option \"--from\" given twice", {}, ""},
        {{"-x"}, usageError, "unknown option \"-x\"", {}, ""},
        {{"-", "-9"}, run, "", {"-", "-9"}, ""},
        {{"-1", "-2", "-3"}, usageError, "extra operand \"-3\"", {}, ""},
    };
    for (const NumbersCase& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args)
            shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        CommandLine line = readCommandLine(numbers, c.args);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.error, c.error);
        if (c.request == run) {
            EXPECT_EQ(line.operands, c.operands);
            EXPECT_EQ(optionValue(numbers, line, "--from"), c.from);
        }
    }
    // Without the table's leave, a negative number is an option.
    EXPECT_EQ(readCommandLine(table, {"-1"}).error, "unknown option \"-1\"");
}

// A tool whose long option takes a value, given after it or joined by '='.
const OptionTable joinedTable{"tool", "usage: tool [--format=FORMAT] [-o PAGE]\n", "the help\n",
                              {{"--no-files", ""}, {"--format", "format"}, {"-o", "page"}}, 1};

// There is no field for the request: an empty error expects a run and any other text a usage
// error, so a row that ends in help or version does not fit here.
struct JoinedCase {
    std::vector<std::string> args;
    std::string error;  // empty for a run
    std::string format; // the value of --format, for a run
    std::vector<std::string> operands;
};

// The value starts after the first '=', so "--format=a=b" gives "a=b". Joining works for a long
// option that takes a value and is spelled in full: "--no-files=yes", "--form=json" and "-o=x" are
// each reported whole as unknown options.
TEST(ReadCommandLine, TakesALongOptionsValueJoinedByAnEqualsSign)
{
    // Both spellings count as the same option, so one of each is "given twice" in either order.
    // Nothing after the '=' counts as a missing value, and that error wins over a --help before it
    // and a --version after it.
    const JoinedCase cases[] = {
        {{"--format=json"}, "", "json", {}},
        {{"--format", "json", "a"}, "", "json", {"a"}},
        {{"--format=a=b", "x"}, "", "a=b", {"x"}},
        {{"--format=--help"}, "", "--help", {}},
        {{"--", "--format=json"}, "", "", {"--format=json"}},
        {{"--format="}, "option \"--format\" needs a format", "", {}},
        {{"--format=json", "--format=gnu"}, "option \"--format\" given twice", "", {}},
        {{"--format", "json", "--format=gnu"}, "option \"--format\" given twice", "", {}},
        {{"--format=json", "--format", "gnu"}, "option \"--format\" given twice", "", {}},
        {{"--no-files=yes"}, "unknown option \"--no-files=yes\"", "", {}},
        {{"--form=json"}, "unknown option \"--form=json\"", "", {}},
        {{"-o=x"}, "unknown option \"-o=x\"", "", {}},
        {{"--help", "--format=", "--version"}, "option \"--format\" needs a format", "", {}},
    };
    for (const JoinedCase& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args)
            shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        CommandLine line = readCommandLine(joinedTable, c.args);
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(line.request, c.error.empty() ? run : usageError);
        if (c.error.empty()) {
            EXPECT_EQ(optionValue(joinedTable, line, "--format"), c.format);
            EXPECT_EQ(optionGiven(joinedTable, line, "--format"), !c.format.empty());
            EXPECT_EQ(line.operands, c.operands);
        }
    }
}

// A tool whose -D may be given again, each value kept.
const OptionTable repeating{"tool", "usage: tool [-D NAME]... [-o PAGE]\n", "the help\n",
                            {{"-D", "name", nullptr, true}, {"-o", "page"}}, 0};

struct RepeatsCase {
    std::vector<std::string> args;
    std::string error;
    // Filled in for the rows with an error too.
    std::vector<std::string> values; // of -D, in order
};

// Unlike in the tests above, the values are compared after an error as well: what was read before
// it stays in the line, so "-D", "a", "-D" fails for want of a name and still holds "a". Equal
// values are not merged, and an -o between two -D leaves their order alone.
TEST(ReadCommandLine, KeepsEveryValueOfAnOptionThatRepeats)
{
    const RepeatsCase cases[] = {
        {{}, "", {}},
        {{"-D", "a"}, "", {"a"}},
        {{"-D", "a", "-o", "p", "-D", "b", "-D", "a"}, "", {"a", "b", "a"}},
        {{"-D", "a", "-D"}, "option \"-D\" needs a name", {"a"}},
        {{"-D", "a", "-D", ""}, "option \"-D\" needs a name", {"a"}},
        {{"-o", "p", "-D", "a", "-o", "q"}, "option \"-o\" given twice", {"a"}},
    };
    for (const RepeatsCase& c : cases) {
        CommandLine line = readCommandLine(repeating, c.args);
        // The number of arguments differs from row to row, so it is enough to tell which row
        // failed. A new row needs a length of its own to keep that true.
        EXPECT_EQ(line.error, c.error) << c.args.size();
        EXPECT_EQ(optionValues(repeating, line, "-D"), c.values) << c.args.size();
        EXPECT_EQ(optionGiven(repeating, line, "-D"), !c.values.empty()) << c.args.size();
        // Of several values optionValue is expected to return the last.
        EXPECT_EQ(optionValue(repeating, line, "-D"), c.values.empty() ? "" : c.values.back()) << c.args.size();
    }
    // An option that is absent has an empty list of values, even when another option of the same
    // line has one.
    EXPECT_TRUE(optionValues(table, readCommandLine(table, {"-o", "p"}), "--quiet").empty());
}

struct AnswerCase {
    std::vector<std::string> args;
    // -1 for a run, where neither stream gets a byte; 0 when help or the version is printed; 2 for
    // a usage error.
    int status;
    std::string out;
    std::string err;
};

// One stream at most is written. Help and version go to the output; an error goes to the other
// stream, with the tool's name before it and the usage after it. The error row asks for --help as
// well, and the output must still stay empty.
TEST(AnswerCommandLine, PrintsHelpVersionOrTheUsageError)
{
    const AnswerCase cases[] = {
        {{"x"}, -1, "", ""},
        {{"--help"}, 0, "the help\n", ""},
        {{"--version"}, 0, std::string("tool ") + projectVersion + "\n", ""},
        {{"--help", "--bogus"}, 2, "", "tool: unknown option \"--bogus\"\nusage: tool [--quiet] [-o PAGE] [PATH]\n"},
    };
    for (const AnswerCase& c : cases) {
        // Reads the first argument unchecked, so each row needs at least one.
        SCOPED_TRACE(c.args[0]);
        // Temporary files stand in for the two streams, so that what was printed can be read back
        // and compared byte by byte.
        CheckedOutput out{std::tmpfile()};
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(answerCommandLine(table, readCommandLine(table, c.args), out, err), c.status);
        EXPECT_EQ(out.error, 0);
        EXPECT_EQ(bytesOfFile(out.stream), c.out);
        EXPECT_EQ(bytesOfFile(err), c.err);
    }
}

} // namespace
