#include "program_arguments.h"

#ifdef _WIN32

#include "native_path.h"

#include <string_view>

extern "C" {
// The C runtime's start-up record, and its split of the wide command line
// by the rules it splits the narrow one by.
struct CrtStartupInfo {
    int newMode;
};
int __cdecl __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int expandWildcards,
                           CrtStartupInfo* startup);
}

std::vector<std::string> programArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = nullptr;
    wchar_t** environment = nullptr;
    CrtStartupInfo startup{0};
    if (__wgetmainargs(&count, &wide, &environment, 0, &startup) < 0 || !wide || count != argc)
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    std::vector<std::string> args;
    for (int k = 1; k < count; ++k) {
        std::wstring_view arg(wide[k]);
        args.push_back(utf8FromUtf16Replacing(std::u16string(arg.begin(), arg.end())));
    }
    return args;
}

#else

std::vector<std::string> programArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

#endif
