#include "frame_files.h"

#include "failure_message.h"
#include "file_identity.h"
#include "image_size.h"
#include "printable_text.h"
#include "source_cursor.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Whether `name` holds a byte that separates a list's tokens.
bool holdsWhitespace(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) { return isSeparator(static_cast<unsigned char>(c)); });
}

// Why a file is left out: as said of one file, and of several.
struct LeftOutReason {
    std::string one, many;
};

// The reasons a file is left out, each said of one file and of several.
const LeftOutReason whitespaceName{"a frame name cannot hold whitespace", "a frame name cannot hold whitespace"};
const LeftOutReason danglingLink{"a link that leads to no file", "links that lead to no file"};
const LeftOutReason specialFile{"not a regular file", "no regular files"};
const LeftOutReason emptyFile{"an empty file", "empty files"};

// The reason an image of `format` whose header tells no size is left out.
LeftOutReason unreadableImage(ImageFormat format)
{
    std::string name(imageFormatName(format));
    return {"not a readable " + name + " image", "no readable " + name + " images"};
}

// Leaves `path` out, with a warning that says `why`.
void skip(FrameFileSearch& search, std::string_view path, std::string_view why)
{
    search.skipped.push_back(programMessage(search.program, "skipped " + quotedText(path) + ": " + std::string(why)));
}

// Leaves the file `path` out for `reason`; returns the reason.
LeftOutReason skipFile(FrameFileSearch& search, std::string_view path, const LeftOutReason& reason)
{
    skip(search, path, reason.one);
    return reason;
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
// or an image whose header tells no size; nullopt when it would. `error`
// tells why its size cannot be looked up (a path too long, among others).
std::optional<LeftOutReason> unusableFrame(const std::string& path, std::error_code& error)
{
    if (fs::file_size(fs::path(path), error) == 0 && !error)
        return emptyFile;
    if (error)
        return std::nullopt;
    ImageFormat format = imageFormatOf(fs::path(path).filename().string());
    if (format != ImageFormat::none && !imageFileSize(format, fs::path(path)).readable)
        return unreadableImage(format);
    return std::nullopt;
}

// Takes the frame file written `path`; returns why it was left out, if it was.
std::optional<LeftOutReason> take(FrameFileSearch& search, const std::string& path)
{
    if (holdsWhitespace(path))
        return skipFile(search, path, whitespaceName);
    if (!search.seen.insert(entryKey(path)).second)
        return std::nullopt;
    std::error_code error;
    if (std::optional<LeftOutReason> why = unusableFrame(path, error))
        return skipFile(search, path, *why);
    if (error) {
        fail(search, path, error);
        return std::nullopt;
    }
    search.files.push_back(path[0] == '#' ? "./" + path : path);
    return std::nullopt;
}

// The path as a list writes it: '/' between its parts on every system.
std::string listPath(std::string path)
{
    constexpr char native = static_cast<char>(fs::path::preferred_separator);
    if constexpr (native != '/')
        std::replace(path.begin(), path.end(), native, '/');
    return path;
}

// One file of a folder left out: where its warning stands, and why.
struct LeftOutFile {
    std::size_t warning;
    LeftOutReason reason;
};

// When none of a folder's files was taken, says each reason that two or
// more of them share once, for the folder written `folder`, in place of
// their warnings (at the first one's place).
void sayOncePerFolder(FrameFileSearch& search, const std::string& folder, const std::vector<LeftOutFile>& files)
{
    std::unordered_map<std::string, std::size_t> count; // a reason -> the files left out for it
    for (const LeftOutFile& file : files)
        ++count[file.reason.one];
    std::unordered_set<std::string> said;
    std::vector<std::size_t> dropped;
    for (const LeftOutFile& file : files) {
        std::size_t shared = count[file.reason.one];
        if (shared < 2)
            continue;
        if (!said.insert(file.reason.one).second) {
            dropped.push_back(file.warning);
            continue;
        }
        search.skipped[file.warning] = programMessage(search.program, "skipped " + std::to_string(shared)
                                                                          + " image files in " + quotedText(folder)
                                                                          + ": " + file.reason.many);
    }
    std::size_t kept = dropped.empty() ? search.skipped.size() : dropped.front();
    for (std::size_t at = kept, next = 0; at < search.skipped.size(); ++at) {
        if (next < dropped.size() && dropped[next] == at) {
            ++next;
            continue;
        }
        search.skipped[kept++] = std::move(search.skipped[at]);
    }
    search.skipped.resize(kept);
}

// Walks the folder written `folder`, in name order, writing the names in
// it after `before` (the folder and a '/', or nothing for the current one).
void walkFolder(FrameFileSearch& search, const std::string& folder, const std::string& before)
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

    std::vector<LeftOutFile> leftOut;
    auto leaveOut = [&](const std::string& path, const LeftOutReason& reason) {
        leftOut.push_back({search.skipped.size(), reason});
        skipFile(search, path, reason);
    };
    std::size_t takenHere = 0;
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
        if (own == fs::file_type::directory) {
            walkFolder(search, path, path + '/');
        } else if (!isImageFileName(name) || type == fs::file_type::directory) {
            continue;
        } else if (type == fs::file_type::regular) {
            std::size_t warning = search.skipped.size();
            std::size_t files = search.files.size();
            if (std::optional<LeftOutReason> why = take(search, path))
                leftOut.push_back({warning, *why});
            takenHere += search.files.size() - files;
        } else if (type == fs::file_type::not_found) {
            leaveOut(path, danglingLink);
        } else {
            leaveOut(path, specialFile);
        }
    }
    if (takenHere == 0)
        sayOncePerFolder(search, folder, leftOut);
}

// What the names found in the folder written `folder` come after: the
// folder and a '/', or nothing for the current folder written "." or "./".
std::string namesBefore(const std::string& folder)
{
    if (folder == "." || folder == "./")
        return {};
    return folder.back() == '/' ? folder : folder + '/';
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
        walkFolder(search, path, namesBefore(path));
    else if (type != fs::file_type::regular)
        skip(search, given, "not a file or a folder");
    else if (!isImageFileName(fs::path(path).filename().string()))
        skip(search, given, "not an image file (.png .gif .bmp .jpg .jpeg .tga .webp)");
    else
        take(search, path);
}
