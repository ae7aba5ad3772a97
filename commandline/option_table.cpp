/*
 * Reads a command line against a table of options, then answers it or lets the program run. The
 * vectors `given`, `values` and `everyValue` run parallel to the table's options, so one index
 * serves them all, and an index equal to the table's size means "no such option". Errors are
 * gathered through refuseCommandLine while reading goes on. The same table must be passed to the
 * lookups as to readCommandLine, since they find their place by its order.
 */
#include "option_table.h"

#include "failure_message.h"
#include "printable_text.h"
#include "project_version.h"

namespace {

// The index of the option `name` in the table; the table's size when it has none.
std::size_t optionIndex(const OptionTable& table, std::string_view name)
{
    std::size_t index = 0;
    while (index < table.options.size() && table.options[index].name != name)
        ++index;
    return index;
}

// For "--NAME=VALUE", the index of the option --NAME when it takes a value;
// the table's size otherwise.
std::size_t optionWithValue(const OptionTable& table, std::string_view arg)
{
    std::size_t equals = arg.find('=');
    // A single-dash argument such as "-o=x" is not split; it is looked up whole as an option name.
    if (arg.substr(0, 2) != "--" || equals == std::string_view::npos)
        return table.options.size();
    std::size_t index = optionIndex(table, arg.substr(0, equals));
    // A flag written with "=VALUE" counts as no match, so the caller goes on to report it as an
    // unknown option.
    return index < table.options.size() && !table.options[index].valueName.empty() ? index : table.options.size();
}

// Takes `value` as the value of the option at `index`, given after it or
// joined by '=': empty, given twice or refused by the option's check, it is
// a usage error.
void takeValue(const OptionTable& table, CommandLine& line, std::size_t index, std::string_view value)
{
    const OptionSpec& option = table.options[index];
    const std::string name = quotedText(option.name);
    // Also the case of an option that ends the command line, for which the caller passes an empty
    // value.
    if (value.empty()) {
        refuseCommandLine(line, "option " + name + " needs a " + std::string(option.valueName));
    } else if (line.given[index] && !option.repeats) {
        refuseCommandLine(line, "option " + name + " given twice");
    } else {
        line.given[index] = true;
        line.values[index] = value;
        line.everyValue[index].emplace_back(value);
        // The check runs after the value is stored, so a refused value stays in `values`, but the
        // request becomes a usage error.
        if (std::string wrong = option.check ? option.check(value) : std::string(); !wrong.empty())
            refuseCommandLine(line, "option " + name + ": " + quotedText(value) + " " + wrong);
    }
}

} // namespace

CommandLine readCommandLine(const OptionTable& table, const std::vector<std::string>& args)
{
    CommandLine line;
    line.given.assign(table.options.size(), false);
    line.values.assign(table.options.size(), {});
    line.everyValue.assign(table.options.size(), {});
    bool help = false, version = false, optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // With numberOperands, "-1" and "-5x" are operands, as only the first character after the
        // dash is looked at; "-.5" is still an option.
        bool isNumber = table.numberOperands && arg.size() > 1 && arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9';
        bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-' && !isNumber;
        if (!isOption) {
            if (line.operands.size() == table.maxOperands)
                refuseCommandLine(line, "extra operand " + quotedText(arg));
            else
                line.operands.push_back(arg);
        } else if (arg == "--") {
            // From here isOption stays false, so a second "--" is itself an operand.
            optionsEnded = true;
        } else if (arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (std::size_t joined = optionWithValue(table, arg); joined < table.options.size()) {
            // Cut at the first '=', so "--name=a=b" gives the value "a=b".
            takeValue(table, line, joined, std::string_view(arg).substr(arg.find('=') + 1));
        } else if (std::size_t index = optionIndex(table, arg); index == table.options.size()) {
            refuseCommandLine(line, "unknown option " + quotedText(arg));
        } else if (table.options[index].valueName.empty()) {
            line.given[index] = true;
        } else {
            // The next argument is taken whatever it looks like: "-o --help" gives -o the value
            // "--help" and asks for no help.
            takeValue(table, line, index, i + 1 < args.size() ? std::string_view(args[i + 1]) : std::string_view());
            // Skips the value so that it is not read again as an operand or option.
            ++i;
        }
    }
    // Decided after the loop, so the order of arguments does not matter: an error outranks --help,
    // which outranks --version.
    if (!line.error.empty())
        line.request = CommandRequest::usageError;
    else if (help)
        line.request = CommandRequest::help;
    else if (version)
        line.request = CommandRequest::version;
    return line;
}

void refuseCommandLine(CommandLine& line, std::string error)
{
    if (line.error.empty())
        line.error = std::move(error);
    line.request = CommandRequest::usageError;
}

bool optionGiven(const OptionTable& table, const CommandLine& line, std::string_view name)
{
    std::size_t index = optionIndex(table, name);
    return index < line.given.size() && line.given[index];
}

const std::string& optionValue(const OptionTable& table, const CommandLine& line, std::string_view name)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    std::size_t index = optionIndex(table, name);
    return index < line.values.size() ? line.values[index] : none;
}

const std::vector<std::string>& optionValues(const OptionTable& table, const CommandLine& line, std::string_view name)
{
    static const std::vector<std::string> none;
    std::size_t index = optionIndex(table, name);
    return index < line.everyValue.size() ? line.everyValue[index] : none;
}

int answerCommandLine(const OptionTable& table, const CommandLine& line, CheckedOutput& out, std::FILE* err)
{
    switch (line.request) {
    case CommandRequest::run:
        // No exit status but the sign to go on; the caller must test for it before returning the
        // result.
        return -1;
    case CommandRequest::help:
        writeOutput(out, table.help);
        return 0;
    case CommandRequest::version:
        writeOutput(out, std::string(table.program) + " " + projectVersion + "\n");
        return 0;
    case CommandRequest::usageError:
        break;
    }
    writeMessage(err, programMessage(table.program, line.error) + std::string(table.usage));
    return 2;
}
