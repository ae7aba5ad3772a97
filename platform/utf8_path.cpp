/*
 * Converts paths to UTF-8 and hands the way back to nativePath.
 */
#include "utf8_path.h"

#include "native_path.h"

#ifdef _WIN32

#include <optional>

std::string utf8FromPath(const std::filesystem::path& path)
{
    const std::wstring wide = path.generic_wstring();
    // wchar_t is 16 bits on Windows, so each unit copies over unchanged, surrogate pairs included.
    const std::optional<std::string> utf8 = utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
    return utf8 ? *utf8 : path.generic_string();
}

#else

std::string utf8FromPath(const std::filesystem::path& path)
{
    return path.generic_string();
}

#endif

std::filesystem::path pathFromUtf8(std::string_view utf8)
{
    return nativePath(utf8);
}
