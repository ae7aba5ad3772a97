#include "file_identity.h"

#include <cerrno>

#ifdef _WIN32

#include "wide_name.h"

#include <windows.h>

namespace {

// The errno value closest to a Win32 error of opening a file.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    default:
        return EIO;
    }
}

} // namespace

bool fileIdentity(const std::string& path, FileIdentity& identity)
{
    // No access asked, any sharing allowed; folders open too (backup semantics).
    HANDLE handle = CreateFileW(wideName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = errnoOf(GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information;
    bool known = GetFileInformationByHandle(handle, &information) != 0;
    DWORD error = GetLastError();
    CloseHandle(handle);
    if (!known) {
        errno = errnoOf(error);
        return false;
    }
    identity.volume = information.dwVolumeSerialNumber;
    identity.file = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    return true;
}

#else

#include <sys/stat.h>

bool fileIdentity(const std::string& path, FileIdentity& identity)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return false;
    identity.volume = static_cast<std::uint64_t>(status.st_dev);
    identity.file = static_cast<std::uint64_t>(status.st_ino);
    return true;
}

#endif

bool sameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.volume == b.volume && a.file == b.file;
}

bool leadToOneFile(const std::string& a, const std::string& b)
{
    FileIdentity first, second;
    return fileIdentity(a, first) && fileIdentity(b, second) && sameFile(first, second);
}
