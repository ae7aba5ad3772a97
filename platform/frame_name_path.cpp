#include "frame_name_path.h"

#ifdef _WIN32

#include "native_path.h"

#include <windows.h>

namespace {

// The wide form of the ANSI bytes `name`.
std::wstring wideOfAnsi(std::string_view name)
{
    if (name.empty() || name.size() > 0x7FFFFFFF)
        return std::wstring();
    const int size = static_cast<int>(name.size());
    const int wideSize = MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0);
    if (wideSize <= 0)
        return std::wstring(name.begin(), name.end());
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), size, wide.data(), wideSize);
    return wide;
}

} // namespace

std::filesystem::path pathOfFrameName(std::string_view name)
{
    return std::filesystem::path(wideOfAnsi(name));
}

std::optional<std::string> frameNameOfPath(const std::filesystem::path& path)
{
    const std::wstring& wide = path.native();
    if (wide.empty() || wide.size() > 0x7FFFFFFF)
        return std::string();
    const int size = static_cast<int>(wide.size());
    BOOL lost = FALSE;
    const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &lost);
    if (bytes <= 0 || lost)
        return std::nullopt;
    std::string name(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, name.data(), bytes, nullptr, &lost);
    if (lost || pathOfFrameName(name) != path)
        return std::nullopt;
    return name;
}

std::string textOfFrameName(std::string_view name)
{
    return nameFromPath(pathOfFrameName(name));
}

#else

std::filesystem::path pathOfFrameName(std::string_view name)
{
    return std::filesystem::path(std::string(name));
}

std::optional<std::string> frameNameOfPath(const std::filesystem::path& path)
{
    return path.native();
}

std::string textOfFrameName(std::string_view name)
{
    return std::string(name);
}

#endif
