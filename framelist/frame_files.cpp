#include "frame_files.h"

#include "failure_message.h"
#include "image_size.h"
#include "printable_text.h"
#include "source_cursor.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Whether `name` holds a byte that separates a list's tokens.
bool holdsWhitespace(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) { return isSeparator(static_cast<unsigned char>(c)); });
}

// Leaves `path` out, with a warning that says `why`.
void skip(FrameFileSearch& search, std::string_view path, std::string_view why)
{
    search.skipped.push_back(programMessage(search.program, "skipped " + quotedText(path) + ": " + std::string(why)));
}

// Tells that `path` cannot be read, for `error` (no such file when none is set).
void fail(FrameFileSearch& search, std::string_view path, const std::error_code& error)
{
    search.failures.push_back(cannotMessage(search.program, "read", path, error ? error.message() : systemReason(ENOENT)));
}

// Takes the frame file written `path`.
void take(FrameFileSearch& search, const std::string& path)
{
    if (holdsWhitespace(path))
        return skip(search, path, "a frame name cannot hold whitespace");
    if (search.seen.insert(fs::path(path).lexically_normal().generic_string()).second)
        search.files.push_back(path[0] == '#' ? "./" + path : path);
}

// The path as a list writes it: '/' between its parts on every system.
std::string listPath(std::string path)
{
    constexpr char native = static_cast<char>(fs::path::preferred_separator);
    if constexpr (native != '/')
        std::replace(path.begin(), path.end(), native, '/');
    return path;
}

// Walks the folder written `folder`, in name order.
void walkFolder(FrameFileSearch& search, const std::string& folder)
{
    std::error_code error;
    fs::directory_iterator entries(fs::path(folder), error);
    if (error)
        return fail(search, folder, error);
    std::vector<std::pair<std::string, fs::directory_entry>> named;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        std::string name;
        try {
            name = entries->path().filename().string();
        } catch (const std::system_error&) {
            skip(search, folder, "it holds a name that cannot be written here");
            continue;
        }
        if (name[0] != '.')
            named.emplace_back(std::move(name), *entries);
    }
    if (error)
        return fail(search, folder, error);
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const std::string before = folder.back() == '/' ? folder : folder + "/";
    for (const auto& [name, entry] : named) {
        std::string path = before + name;
        fs::file_type own = entry.symlink_status(error).type();
        fs::file_type type = own == fs::file_type::symlink ? entry.status(error).type() : own;
        if (own == fs::file_type::directory)
            walkFolder(search, path);
        else if (type == fs::file_type::regular && isImageFileName(name))
            take(search, path);
    }
}

} // namespace

void findFrameFiles(FrameFileSearch& search, const std::string& given)
{
    std::string path = listPath(given);
    std::error_code error;
    fs::file_type type = path.empty() ? fs::file_type::not_found : fs::status(fs::path(path), error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::none)
        fail(search, given, type == fs::file_type::not_found ? std::error_code() : error);
    else if (type == fs::file_type::directory)
        walkFolder(search, path);
    else if (type != fs::file_type::regular)
        skip(search, given, "not a file or a folder");
    else if (!isImageFileName(fs::path(path).filename().string()))
        skip(search, given, "not an image file (.png .gif .bmp .jpg .jpeg .tga .webp)");
    else
        take(search, path);
}
