#include "temporary_stream.h"

#ifdef _WIN32

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// The C runtime's tmpfile() makes its file in the root folder of the drive,
// which a user may not write into: the file goes to the user's temporary
// folder instead, and is deleted when its last handle closes.
std::FILE* openTemporaryStream()
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"def", 0, name) == 0) {
        errno = EACCES;
        return nullptr;
    }
    HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DeleteFileW(name);
        errno = EACCES;
        return nullptr;
    }
    int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, "w+b");
    if (!stream)
        _close(descriptor);
    return stream;
}

#else

std::FILE* openTemporaryStream()
{
    return std::tmpfile();
}

#endif
