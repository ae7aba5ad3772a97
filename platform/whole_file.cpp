#include "whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#ifdef _WIN32

#include <cstdlib>

namespace {

char* takeRoom(std::size_t& room) { return static_cast<char*>(std::malloc(room)); }
void giveRoom(char* memory, std::size_t) { std::free(memory); }

// Text mode: the file is read, so that CR LF reads as LF.
bool mapWhole(std::FILE*, std::size_t, WholeFile&) { return false; }
void unmap(WholeFile&) {}

} // namespace

#else

#include <sys/mman.h>

namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

// Fresh memory of at least `room` bytes, advised for huge pages, so that
// filling it costs a page fault every 2 MiB rather than every 4 KiB.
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

void giveRoom(char* memory, std::size_t room) { munmap(memory, room); }

// Maps a regular file's `size` bytes, read-only: the page cache's own pages,
// with nothing to copy or clear.
bool mapWhole(std::FILE* in, std::size_t size, WholeFile& file)
{
    void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fileno(in), 0);
    if (memory == MAP_FAILED)
        return false;
    file.data = static_cast<char*>(memory);
    file.size = file.room = size;
    file.mapped = true;
    return true;
}

void unmap(WholeFile& file) { munmap(file.data, file.room); }

} // namespace

#endif

namespace {

constexpr std::size_t minimumRoom = std::size_t{1} << 16;

bool grow(WholeFile& file, std::size_t room)
{
    char* bigger = takeRoom(room);
    if (!bigger)
        return false;
    if (file.data) {
        std::memcpy(bigger, file.data, file.size);
        giveRoom(file.data, file.room);
    }
    file.data = bigger;
    file.room = room;
    return true;
}

// The size the file says it has; 0 when it says nothing.
std::size_t expectedSize(std::FILE* in)
{
#ifdef _WIN32
    struct _stat64 status;
    bool known = _fstat64(_fileno(in), &status) == 0;
#else
    struct stat status;
    bool known = fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode);
#endif
    return known ? static_cast<std::size_t>(status.st_size) : 0;
}

} // namespace

int loadWholeFile(const char* path, WholeFile& file)
{
    file = WholeFile{};
    errno = 0;
    std::FILE* in = std::fopen(path, "r");
    if (!in)
        return errno ? errno : ENOENT;
    std::size_t expected = expectedSize(in);
    if (expected > 0 && mapWhole(in, expected, file)) {
        std::fclose(in);
        return 0;
    }
    // One byte more than expected, so that the first read of the end meets it.
    ++expected;
    int error = grow(file, expected > minimumRoom ? expected : minimumRoom) ? 0 : ENOMEM;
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
    if (file.mapped)
        unmap(file);
    else if (file.data)
        giveRoom(file.data, file.room);
    file = WholeFile{};
}
