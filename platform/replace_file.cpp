#include "replace_file.h"

#include "interrupt_cleanup.h"

#include <cerrno>

namespace {

// Flushes and closes the stream; false when any write, the flush or the
// closing failed.
bool closeStream(FileReplacement& replacement)
{
    std::FILE* stream = replacement.stream;
    replacement.stream = nullptr;
    if (!stream)
        return false;
    bool failed = std::fflush(stream) != 0;
    failed |= std::ferror(stream) != 0;
    failed |= std::fclose(stream) != 0;
    return !failed;
}

// Renames `from` over `to` in one step; false when it cannot.
bool renameOver(const std::string& from, const std::string& to);

// `name` cut to at most `room` bytes, before a UTF-8 character rather than
// inside one.
std::string cutAtCharacter(std::string name, std::size_t room)
{
    if (name.size() <= room)
        return name;
    std::size_t cut = room;
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    name.resize(cut);
    return name;
}

} // namespace

#ifdef _WIN32

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace {

// The number of names the file at `path` has; 1 when that cannot be told.
unsigned long linkCount(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    BY_HANDLE_FILE_INFORMATION information;
    unsigned long count = GetFileInformationByHandle(file, &information) ? information.nNumberOfLinks : 1;
    CloseHandle(file);
    return count;
}

bool renameOver(const std::string& from, const std::string& to)
{
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

// The temporary file's name beside `path`: its name, cut so that the whole
// stays within the longest name a folder holds, then the process and the
// attempt.
std::string temporaryName(const std::string& path, int attempt)
{
    constexpr std::size_t longestName = 255;
    std::string suffix = std::string(".").append(std::to_string(GetCurrentProcessId())).append("-");
    suffix.append(std::to_string(attempt)).append(".tmp");
    std::size_t start = path.find_last_of("/\\:");
    start = start == std::string::npos ? 0 : start + 1;
    return path.substr(0, start) + cutAtCharacter(path.substr(start), longestName - suffix.size()) + suffix;
}

// How a file is replaced, as far as its attributes tell: refused (a folder
// or a read-only file; errno tells which), in place (a link or a file of
// several names) or, where the folder takes a new file, through a
// temporary file.
enum class ReplacementWay { refused, inPlace, temporaryIfAllowed };

ReplacementWay replacementWay(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ReplacementWay::temporaryIfAllowed;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
        errno = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EISDIR : EACCES;
        return ReplacementWay::refused;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) || linkCount(path) > 1)
        return ReplacementWay::inPlace;
    return ReplacementWay::temporaryIfAllowed;
}

} // namespace

std::FILE* beginReplacement(FileReplacement& replacement, const std::string& path)
{
    replacement = FileReplacement{path, nullptr, path, {}};
    const ReplacementWay way = replacementWay(path);
    if (way == ReplacementWay::refused)
        return nullptr;
    bool inPlace = way == ReplacementWay::inPlace;
    for (int attempt = 0; !inPlace && attempt < 100; ++attempt) {
        std::string name = temporaryName(path, attempt);
        // Shared for deletion, so that the console's handler can remove it while it is open.
        holdInterrupts();
        HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD error = GetLastError();
        if (file != INVALID_HANDLE_VALUE)
            removeOnInterrupt(name.c_str());
        releaseInterrupts();
        if (file == INVALID_HANDLE_VALUE && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS))
            continue;
        if (file == INVALID_HANDLE_VALUE)
            break; // a folder that cannot be written into: in place
        replacement.temporary = name;
        int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_TEXT);
        if (descriptor < 0)
            CloseHandle(file);
        else
            replacement.stream = _fdopen(descriptor, "w");
        if (!replacement.stream) {
            if (descriptor >= 0)
                _close(descriptor);
            abandonReplacement(replacement);
        }
        return replacement.stream;
    }
    return replacement.stream = std::fopen(path.c_str(), "w");
}

bool replacesInPlace(const std::string& path)
{
    const ReplacementWay way = replacementWay(path);
    if (way != ReplacementWay::temporaryIfAllowed)
        return way == ReplacementWay::inPlace;
    // Whether the folder takes a new file, as the temporary file would be.
    std::string probe = path + "." + std::to_string(GetCurrentProcessId()) + "-probe.tmp";
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() != ERROR_FILE_EXISTS;
    CloseHandle(file);
    return false;
}

#else

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder part of `path` ("." when it has none).
std::string folderOf(const std::string& path)
{
    std::size_t separator = path.find_last_of('/');
    if (separator == std::string::npos)
        return ".";
    return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

bool renameOver(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Follows the symbolic links from `path` to the file they lead to, which
// need not exist. Empty on a loop of links or a link that cannot be read.
std::string followLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string link(PATH_MAX, '\0');
        ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) == link.size())
            return {};
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : folderOf(path) + "/" + link;
    }
    return {};
}

// Whether the new content must go straight into the existing file: one of
// several names, not a regular file, or in a folder where a rename would not
// be allowed.
bool mustWriteInPlace(const struct stat& old, const std::string& folder)
{
    if (!S_ISREG(old.st_mode) || old.st_nlink > 1 || access(folder.c_str(), W_OK | X_OK) != 0)
        return true;
    struct stat folderStatus;
    return stat(folder.c_str(), &folderStatus) != 0
           || ((folderStatus.st_mode & S_ISVTX) && old.st_uid != geteuid() && folderStatus.st_uid != geteuid());
}

// The temporary file's name in `folder`, beside `target`: "." and the
// target's name, cut so that the whole, with the six letters mkstemp puts
// in place of the X's, stays within the longest name the folder holds.
std::string temporaryName(const std::string& folder, const std::string& target)
{
    constexpr long added = 8; // "." before the name, ".XXXXXX" after it
    long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    std::size_t room = static_cast<std::size_t>((longest > added ? longest : 255) - added);
    return folder + "/." + cutAtCharacter(target.substr(target.find_last_of('/') + 1), room) + ".XXXXXX";
}

// How the file `target` (links followed) is replaced: refused (it cannot
// be looked up, is a folder or may not be written; errno tells why), in
// place (mustWriteInPlace, or a new file in a folder that takes no other),
// or through a temporary file. `old` and `exists` tell what stands there.
enum class ReplacementWay { refused, inPlace, temporary };

ReplacementWay replacementWay(const std::string& target, struct stat& old, bool& exists)
{
    exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return ReplacementWay::refused;
    // The rename would bypass the file's own permissions: check them here.
    if (exists && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return ReplacementWay::refused;
    }
    if (exists && access(target.c_str(), W_OK) != 0)
        return ReplacementWay::refused;
    std::string folder = folderOf(target);
    if ((exists && mustWriteInPlace(old, folder)) || (!exists && access(folder.c_str(), W_OK | X_OK) != 0))
        return ReplacementWay::inPlace;
    return ReplacementWay::temporary;
}

// The mode a plain create gives a new file.
mode_t createMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::FILE* beginReplacement(FileReplacement& replacement, const std::string& path)
{
    replacement = FileReplacement{path, nullptr, followLinks(path), {}};
    const std::string& target = replacement.target;
    if (target.empty())
        return nullptr;
    struct stat old;
    bool exists = false;
    switch (replacementWay(target, old, exists)) {
    case ReplacementWay::refused:
        return nullptr;
    case ReplacementWay::inPlace:
        return replacement.stream = std::fopen(target.c_str(), "w");
    case ReplacementWay::temporary:
        break;
    }

    std::string name = temporaryName(folderOf(target), target);
    holdInterrupts();
    int descriptor = mkstemp(name.data());
    if (descriptor >= 0)
        removeOnInterrupt(name.c_str());
    releaseInterrupts();
    if (descriptor < 0)
        return nullptr;
    replacement.temporary = name;
    if (exists && fchown(descriptor, old.st_uid, old.st_gid) != 0 && fchown(descriptor, -1, old.st_gid) != 0) {
        // Only the owner or the group could not be kept: the file stays the user's.
    }
    if (fchmod(descriptor, exists ? old.st_mode & 07777 : createMode()) == 0)
        replacement.stream = fdopen(descriptor, "w");
    if (!replacement.stream) {
        close(descriptor);
        abandonReplacement(replacement);
    }
    return replacement.stream;
}

bool replacesInPlace(const std::string& path)
{
    std::string target = followLinks(path);
    if (target.empty())
        return false;
    struct stat old;
    bool exists = false;
    return replacementWay(target, old, exists) == ReplacementWay::inPlace;
}

#endif

bool commitReplacement(FileReplacement& replacement)
{
    bool written = closeStream(replacement);
    if (replacement.temporary.empty())
        return written;
    holdInterrupts();
    bool renamed = written && renameOver(replacement.temporary, replacement.target);
    if (renamed)
        forgetOnInterrupt();
    releaseInterrupts();
    if (renamed) {
        replacement.temporary.clear();
        return true;
    }
    abandonReplacement(replacement);
    return false;
}

void abandonReplacement(FileReplacement& replacement)
{
    closeStream(replacement);
    if (!replacement.temporary.empty()) {
        holdInterrupts();
        std::remove(replacement.temporary.c_str());
        forgetOnInterrupt();
        releaseInterrupts();
    }
    replacement.temporary.clear();
}

int replaceFileWith(const std::string& path, const std::function<bool(std::FILE*)>& write)
{
    auto known = [](int error) { return error != 0 ? error : EIO; };
    PendingReplacement replacement;
    errno = 0;
    std::FILE* stream = beginReplacement(replacement.file, path);
    if (!stream)
        return known(errno);
    errno = 0;
    if (!write(stream) || std::ferror(stream))
        return known(errno);
    errno = 0;
    if (!commitReplacement(replacement.file))
        return known(errno);
    return 0;
}
