#include "replace_file.h"

#include "binary_stream.h"
#include "interrupt_cleanup.h"
#include "native_path.h"

#include <cerrno>
#include <cstring>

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
#include <cstdint>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include "wide_name.h"

namespace {

// The number of names the file at `path` has; 1 when that cannot be told.
unsigned long linkCount(const std::string& path)
{
    HANDLE file = CreateFileW(wideName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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
    return MoveFileExW(wideName(from).c_str(), wideName(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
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
    DWORD attributes = GetFileAttributesW(wideName(path).c_str());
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


// Opens the existing file at `path` to be written over without emptying
// it first, shared for reading alone (a second writer is refused while it
// is open); null, with errno, when it cannot be.
std::FILE* openForOverwrite(const std::string& path)
{
    return _wfsopen(wideName(path).c_str(), L"r+b", _SH_DENYWR);
}

// Cuts the file open as `stream` to `size` bytes; false when it cannot.
bool cutFile(std::FILE* stream, std::uint64_t size)
{
    return _chsize_s(_fileno(stream), static_cast<__int64>(size)) == 0;
}

// Whether the system lets this program write a file of `size` bytes: no
// limit stands in the way on Windows.
bool sizeAllowed(std::uint64_t)
{
    return true;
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
        HANDLE file = CreateFileW(wideName(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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
    // Shared for reading alone: a second writer in place is refused while this one writes.
    return replacement.stream = _wfsopen(wideName(path).c_str(), L"w", _SH_DENYWR);
}

bool replacesInPlace(const std::string& path)
{
    const ReplacementWay way = replacementWay(path);
    if (way != ReplacementWay::temporaryIfAllowed)
        return way == ReplacementWay::inPlace;
    // Whether the folder takes a new file, as the temporary file would be.
    std::string probe = path + "." + std::to_string(GetCurrentProcessId()) + "-probe.tmp";
    HANDLE file = CreateFileW(wideName(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Takes the exclusive lock of a writing in place on the file open as
// `descriptor`, once any other writer's lock is let go; where the file
// system keeps no locks, the file stays unlocked.
void lockAgainstWriters(int descriptor)
{
    while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Opens `target` to be written in place: created when it is missing, held
// under an exclusive lock until the stream is closed (after any other
// writer's lock is let go, so that two writings never interleave), then
// emptied. Null, with errno, when it cannot be opened or emptied; where the
// file system keeps no locks, it is written unlocked.
std::FILE* openInPlace(const std::string& target)
{
    int descriptor = open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    lockAgainstWriters(descriptor);
    struct stat status;
    if (fstat(descriptor, &status) != 0 || (S_ISREG(status.st_mode) && ftruncate(descriptor, 0) != 0)) {
        int error = errno;
        close(descriptor);
        errno = error;
        return nullptr;
    }
    std::FILE* stream = fdopen(descriptor, "w");
    if (!stream) {
        int error = errno;
        close(descriptor);
        errno = error;
    }
    return stream;
}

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

// The file that gets the new content of `path`: a pipe or a device by the
// name given, which the system opens however its links go (/dev/stdout
// leads to a descriptor, not to a file's name); any other where its links
// lead (followLinks).
std::string targetOf(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return path;
    return followLinks(path);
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

// Gives the file open as `descriptor` the extended attributes of the file
// at `path`, its access control lists among them, as far as the file system
// and the user allow: an attribute that cannot be read or set is left out.
void copyExtendedAttributes(const std::string& path, int descriptor)
{
    ssize_t length = listxattr(path.c_str(), nullptr, 0);
    if (length <= 0)
        return;
    std::string names(static_cast<std::size_t>(length), '\0');
    length = listxattr(path.c_str(), names.data(), names.size());
    if (length <= 0)
        return;
    names.resize(static_cast<std::size_t>(length));
    std::string value;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        const char* name = names.c_str() + at;
        ssize_t size = getxattr(path.c_str(), name, nullptr, 0);
        if (size < 0)
            continue;
        value.resize(static_cast<std::size_t>(size));
        size = getxattr(path.c_str(), name, value.data(), value.size());
        if (size >= 0)
            fsetxattr(descriptor, name, value.data(), static_cast<std::size_t>(size), 0);
    }
}

// The mode a plain create gives a new file.
mode_t createMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}


// Opens the existing file at `path` to be written over without emptying
// it first, held under the lock of a writing in place (openInPlace); null,
// with errno, when it cannot be.
std::FILE* openForOverwrite(const std::string& path)
{
    std::FILE* stream = std::fopen(path.c_str(), "r+b");
    if (stream)
        lockAgainstWriters(fileno(stream));
    return stream;
}

// Cuts the file open as `stream` to `size` bytes; false when it cannot.
bool cutFile(std::FILE* stream, std::uint64_t size)
{
    return std::fflush(stream) == 0 && ftruncate(fileno(stream), static_cast<off_t>(size)) == 0;
}

// Whether the file size limit (ulimit -f) lets this program write a file of
// `size` bytes.
bool sizeAllowed(std::uint64_t size)
{
    struct rlimit limit;
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || size <= limit.rlim_cur;
}

} // namespace

std::FILE* beginReplacement(FileReplacement& replacement, const std::string& path)
{
    replacement = FileReplacement{path, nullptr, targetOf(path), {}};
    const std::string& target = replacement.target;
    if (target.empty())
        return nullptr;
    struct stat old;
    bool exists = false;
    switch (replacementWay(target, old, exists)) {
    case ReplacementWay::refused:
        return nullptr;
    case ReplacementWay::inPlace:
        return replacement.stream = openInPlace(target);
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
    if (exists)
        copyExtendedAttributes(target, descriptor);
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
    std::string target = targetOf(path);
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
        removeNamedFile(replacement.temporary.c_str());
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

namespace {

// Writes `bytes` over the file open as `stream` from its start, then cuts
// it to their size; false when a write, the flush or the cut failed.
bool writeOver(std::FILE* stream, std::string_view bytes)
{
    return std::fseek(stream, 0, SEEK_SET) == 0 && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size()
        && std::fflush(stream) == 0 && cutFile(stream, bytes.size());
}

// Writes the file at `path` over in place with `bytes`, interruptions held
// back meanwhile; when a write fails, writes `old` back. Returns 0 or the
// errno value of the failure.
int overwriteInPlace(const std::string& path, std::string_view bytes, std::string_view old)
{
    if (!sizeAllowed(bytes.size()))
        return EFBIG;
    errno = 0;
    std::FILE* stream = openForOverwrite(path);
    if (!stream)
        return errno != 0 ? errno : EIO;
    holdInterrupts();
    errno = 0;
    int error = 0;
    if (!writeOver(stream, bytes)) {
        error = errno != 0 ? errno : EIO;
        std::clearerr(stream);
        writeOver(stream, old);
    }
    if (std::fclose(stream) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    releaseInterrupts();
    return error;
}

} // namespace

int replaceFileBytes(const std::string& path, std::string_view bytes, std::string_view old,
                     const std::function<bool()>& unchanged)
{
    if (replacesInPlace(path))
        return unchanged() ? overwriteInPlace(path, bytes, old) : fileChanged;
    bool changed = false;
    int error = replaceFileWith(path, [&](std::FILE* stream) {
        if (!writeBytesAsGiven(stream) || std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()
            || std::fflush(stream) != 0)
            return false;
        changed = !unchanged();
        return !changed;
    });
    return changed ? fileChanged : error;
}
