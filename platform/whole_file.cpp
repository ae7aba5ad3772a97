#include "whole_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t minimumRoom = std::size_t{1} << 16;

} // namespace

#ifdef _WIN32

#include <cstdio>
#include <sys/stat.h>

namespace {

bool grow(WholeFile& file, std::size_t room)
{
    char* bigger = static_cast<char*>(std::realloc(file.data, room));
    if (!bigger)
        return false;
    file.data = bigger;
    file.room = room;
    return true;
}

} // namespace

// Text mode: the C runtime turns CR LF into LF and ends the text at a Ctrl-Z.
int loadWholeFile(const char* path, WholeFile& file)
{
    file = WholeFile{};
    std::FILE* in = std::fopen(path, "r");
    if (!in)
        return errno ? errno : ENOENT;
    struct _stat64 status;
    std::size_t expected = _fstat64(_fileno(in), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    int error = grow(file, expected + 1 > minimumRoom ? expected + 1 : minimumRoom) ? 0 : ENOMEM;
    while (error == 0) {
        if (file.size == file.room && !grow(file, file.room * 2)) {
            error = ENOMEM;
            break;
        }
        std::size_t got = std::fread(file.data + file.size, 1, file.room - file.size, in);
        file.size += got;
        if (got == 0) {
            if (std::ferror(in))
                error = errno ? errno : EIO;
            break;
        }
    }
    std::fclose(in);
    if (error)
        releaseWholeFile(file);
    return error;
}

void releaseWholeFile(WholeFile& file)
{
    std::free(file.data);
    file = WholeFile{};
}

#else

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

#ifdef MAP_HUGETLB
constexpr std::size_t hugePage = std::size_t{2} << 20;
#else
constexpr std::size_t hugePage = 4096;
#endif

// Fresh anonymous memory of at least `room` bytes, advised for huge pages.
char* takeRoom(std::size_t& room)
{
    room = (room + hugePage - 1) / hugePage * hugePage;
    void* memory = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(memory, room, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(memory);
}

bool grow(WholeFile& file, std::size_t room)
{
    char* bigger = takeRoom(room);
    if (!bigger)
        return false;
    if (file.data) {
        std::memcpy(bigger, file.data, file.size);
        munmap(file.data, file.room);
    }
    file.data = bigger;
    file.room = room;
    return true;
}

} // namespace

int loadWholeFile(const char* path, WholeFile& file)
{
    file = WholeFile{};
    int in = open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    struct stat status;
    std::size_t expected = 0;
    if (fstat(in, &status) == 0 && S_ISREG(status.st_mode))
        expected = static_cast<std::size_t>(status.st_size);
    // One byte more than expected, so that the first read of the end meets it.
    int error = grow(file, expected + 1 > minimumRoom ? expected + 1 : minimumRoom) ? 0 : ENOMEM;
    while (error == 0) {
        if (file.size == file.room && !grow(file, file.room * 2)) {
            error = ENOMEM;
            break;
        }
        ssize_t got = read(in, file.data + file.size, file.room - file.size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        file.size += static_cast<std::size_t>(got);
    }
    close(in);
    if (error)
        releaseWholeFile(file);
    return error;
}

void releaseWholeFile(WholeFile& file)
{
    if (file.data)
        munmap(file.data, file.room);
    file = WholeFile{};
}

#endif
