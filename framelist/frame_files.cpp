#include "frame_files.h"

#include "failure_message.h"
#include "file_identity.h"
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

// What tells the entry at `path` from every other: its folder's identity
// and its name in it, whatever links the path goes through, or where that
// cannot be told, the path with "." and ".." resolved. Two entries of one
// file (a link to a frame, a second hard link) stay two.
std::string entryKey(const std::string& path)
{
    fs::path entry(path);
    std::string folder = entry.has_parent_path() ? entry.parent_path().string() : std::string(".");
    FileIdentity identity;
    if (fileIdentity(folder, identity))
        return std::to_string(identity.volume) + ':' + std::to_string(identity.file) + '/'
               + entry.filename().string();
    return "path " + entry.lexically_normal().generic_string();
}

// Why the regular file at `path` would not check clean as a frame: empty,
// or an image whose header tells no size; empty when it would. `error`
// tells why its size cannot be looked up (a path too long, among others).
std::string unusableFrame(const std::string& path, std::error_code& error)
{
    if (fs::file_size(fs::path(path), error) == 0 && !error)
        return "an empty file";
    if (error)
        return {};
    ImageFormat format = imageFormatOf(fs::path(path).filename().string());
    if (format != ImageFormat::none && !imageFileSize(format, fs::path(path)).readable)
        return "not a readable " + std::string(imageFormatName(format)) + " image";
    return {};
}

// Takes the frame file written `path`.
void take(FrameFileSearch& search, const std::string& path)
{
    if (holdsWhitespace(path))
        return skip(search, path, "a frame name cannot hold whitespace");
    if (!search.seen.insert(entryKey(path)).second)
        return;
    std::error_code error;
    if (std::string why = unusableFrame(path, error); !why.empty())
        return skip(search, path, why);
    if (error)
        return fail(search, path, error);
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
        if (error == std::errc::no_such_file_or_directory)
            continue; // gone since the folder was listed
        if (error) {
            fail(search, path, error); // a path too long to look up, among others
            continue;
        }
        fs::file_type type = own == fs::file_type::symlink ? entry.status(error).type() : own;
        if (own == fs::file_type::directory)
            walkFolder(search, path);
        else if (!isImageFileName(name) || type == fs::file_type::directory)
            continue;
        else if (type == fs::file_type::regular)
            take(search, path);
        else if (type == fs::file_type::not_found)
            skip(search, path, "a link that leads to no file");
        else
            skip(search, path, "not a regular file");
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
