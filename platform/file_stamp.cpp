#include "file_stamp.h"

#ifdef _WIN32

#include <io.h>
#include <windows.h>

FileStamp stampOf(std::FILE* stream)
{
    FileStamp stamp;
    int descriptor = _fileno(stream);
    HANDLE file = descriptor < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    BY_HANDLE_FILE_INFORMATION information;
    if (file == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(file, &information))
        return stamp;
    stamp.known = true;
    stamp.size = (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    stamp.modified = static_cast<std::int64_t>((std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32)
                                               | information.ftLastWriteTime.dwLowDateTime);
    return stamp;
}

#else

#include <sys/stat.h>

FileStamp stampOf(std::FILE* stream)
{
    FileStamp stamp;
    int descriptor = fileno(stream);
    struct stat status;
    if (descriptor < 0 || fstat(descriptor, &status) != 0)
        return stamp;
    constexpr std::int64_t billion = 1000000000;
    stamp.known = true;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * billion + status.st_mtim.tv_nsec;
    return stamp;
}

#endif

bool sameStamp(const FileStamp& before, const FileStamp& after)
{
    return before.known == after.known && before.size == after.size && before.modified == after.modified;
}
