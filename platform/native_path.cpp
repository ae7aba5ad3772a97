#include "native_path.h"

#include "wide_name.h"

#include <cstdint>
#include <vector>

namespace {

// Whether `unit` is a surrogate: high from 0xD800, low from 0xDC00.
bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }


// The UTF-8 form of `utf16`; an unpaired surrogate makes it fail, or is
// written as U+FFFD when `replacing`.
std::optional<std::string> utf8Of(std::u16string_view utf16, bool replacing)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (isHighSurrogate(c) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            if (!replacing)
                return std::nullopt;
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<std::u16string> utf16FromUtf8(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4                 ? 4
                                                                          : 0;
        if (length == 0 || utf8.size() - i < length)
            return std::nullopt;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[length] || c > 0x10FFFF || isHighSurrogate(c) || isLowSurrogate(c))
            return std::nullopt;
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

std::optional<std::string> utf8FromUtf16(std::u16string_view utf16)
{
    return utf8Of(utf16, false);
}

std::string utf8FromUtf16Replacing(std::u16string_view utf16)
{
    return *utf8Of(utf16, true);
}

std::u16string extendedLengthForm(std::u16string_view full)
{
    // MAX_PATH less the twelve characters a folder's name keeps for the names inside it.
    constexpr std::size_t longest = 260 - 12 - 1;
    std::u16string path(full);
    for (char16_t& unit : path)
        if (unit == u'/')
            unit = u'\\';
    if (path.size() <= longest || path.rfind(u"\\\\?\\", 0) == 0 || path.rfind(u"\\\\.\\", 0) == 0)
        return std::u16string(full);
    std::u16string root;
    std::size_t start = 0;
    if (path.size() >= 3 && path[1] == u':' && path[2] == u'\\') {
        root = u"\\\\?\\" + path.substr(0, 3);
        start = 3;
    } else if (path.rfind(u"\\\\", 0) == 0) {
        std::size_t server = path.find(u'\\', 2);
        std::size_t share = server == std::u16string::npos ? server : path.find(u'\\', server + 1);
        if (server == 2 || share == server + 1)
            return std::u16string(full);
        start = share == std::u16string::npos ? path.size() : share + 1;
        root = u"\\\\?\\UNC\\" + path.substr(2, start - 2);
        if (root.back() != u'\\')
            root += u'\\';
    } else {
        return std::u16string(full);
    }
    std::vector<std::u16string> parts;
    for (std::size_t at = start; at <= path.size();) {
        std::size_t end = path.find(u'\\', at);
        if (end == std::u16string::npos)
            end = path.size();
        std::u16string part = path.substr(at, end - at);
        if (part == u"..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::u16string form = root;
    for (std::size_t k = 0; k < parts.size(); ++k)
        form += (k ? u"\\" : u"") + parts[k];
    return form;
}

#ifdef _WIN32

#include <cerrno>
#include <windows.h>

namespace {

// The UTF-16 form of `name`, a name that is no UTF-8 read in the ANSI code page.
std::wstring wideForm(std::string_view name)
{
    if (std::optional<std::u16string> utf16 = utf16FromUtf8(name))
        return std::wstring(utf16->begin(), utf16->end());
    if (name.size() > 0x7FFFFFFF)
        return std::wstring();
    const int size = static_cast<int>(name.size());
    int wideSize = MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideSize > 0 ? wideSize : 0), L'\0');
    if (wideSize > 0)
        MultiByteToWideChar(CP_ACP, 0, name.data(), size, wide.data(), wideSize);
    return wide;
}

} // namespace

std::wstring wideName(std::string_view name)
{
    std::wstring wide = wideForm(name);
    // A relative name counts by the full path it stands for.
    DWORD size = wide.empty() ? 0 : GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size < 260 - 12)
        return wide;
    std::wstring full(size, L'\0');
    if (GetFullPathNameW(wide.c_str(), size, full.data(), nullptr) + 1 != size)
        return wide;
    full.resize(size - 1);
    std::u16string form = extendedLengthForm(std::u16string(full.begin(), full.end()));
    return std::wstring(form.begin(), form.end());
}

std::filesystem::path nativePath(std::string_view name)
{
    return std::filesystem::path(wideForm(name));
}

std::string nameFromPath(const std::filesystem::path& path)
{
    const std::wstring& wide = path.native();
    return utf8FromUtf16Replacing(std::u16string(wide.begin(), wide.end()));
}

std::FILE* openNamedFile(const char* name, const char* mode)
{
    std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(wideName(name).c_str(), wideMode.c_str());
}

int removeNamedFile(const char* name)
{
    return _wremove(wideName(name).c_str());
}

#else

std::filesystem::path nativePath(std::string_view name)
{
    return std::filesystem::path(std::string(name));
}

std::string nameFromPath(const std::filesystem::path& path)
{
    return path.native();
}

std::FILE* openNamedFile(const char* name, const char* mode)
{
    return std::fopen(name, mode);
}

int removeNamedFile(const char* name)
{
    return std::remove(name);
}

#endif
