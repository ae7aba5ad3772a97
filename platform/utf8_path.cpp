#include "utf8_path.h"

#ifdef _WIN32

#include <climits>
#include <windows.h>

std::string utf8FromPath(const std::filesystem::path& path)
{
    std::wstring wide = path.generic_wstring();
    if (wide.empty() || wide.size() > INT_MAX / 4)
        return path.generic_string();
    int wideSize = static_cast<int>(wide.size());
    int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return path.generic_string();
    std::string utf8(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wideSize, utf8.data(), size, nullptr, nullptr)
        != size)
        return path.generic_string();
    return utf8;
}

std::filesystem::path pathFromUtf8(std::string_view utf8)
{
    if (utf8.empty() || utf8.size() > INT_MAX)
        return std::filesystem::path(std::string(utf8));
    int size = static_cast<int>(utf8.size());
    int wideSize = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (wideSize <= 0)
        return std::filesystem::path(std::string(utf8));
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), wideSize) != wideSize)
        return std::filesystem::path(std::string(utf8));
    return std::filesystem::path(wide);
}

#else

std::string utf8FromPath(const std::filesystem::path& path)
{
    return path.generic_string();
}

std::filesystem::path pathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::string(utf8));
}

#endif
