/*
 * Rebuilds the arguments from the wide command line on Windows and copies argv elsewhere, without
 * the program's name either way.
 */
#include "program_arguments.h"

#ifdef _WIN32

#include "command_line.h"
#include "native_path.h"

#include <cwchar>
#include <windows.h>

std::vector<std::string> programArguments(int argc, char** argv)
{
    const wchar_t* line = GetCommandLineW();
    std::vector<std::u16string> wide = splitCommandLine(std::u16string(line, line + wcslen(line)));
    if (wide.size() != static_cast<std::size_t>(argc))
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    std::vector<std::string> args;
    // Starts at 1 because wide[0] is the program's name.
    for (std::size_t k = 1; k < wide.size(); ++k)
        args.push_back(utf8FromUtf16Replacing(wide[k]));
    return args;
}

#else

std::vector<std::string> programArguments(int argc, char** argv)
{
    // With argc 0, argv + 1 would lie past argv + argc, hence the test.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

#endif
