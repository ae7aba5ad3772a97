#include "file_contents.h"

#include "native_path.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#ifdef _WIN32

#include <cstdlib>

namespace {

char* takeRoom(std::size_t& room) { return static_cast<char*>(std::malloc(room)); }
void giveRoom(char* memory, std::size_t) { std::free(memory); }

// Nothing here waits on opening.
std::FILE* openRegular(const char* path, const char* mode)
{
    std::FILE* in = openNamedFile(path, mode);
    struct _stat64 status;
    if (in && (_fstat64(_fileno(in), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG)) {
        std::fclose(in);
        errno = EINVAL;
        return nullptr;
    }
    return in;
}

} // namespace

#else

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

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

// Opened without waiting (a FIFO would wait for a writer), then kept only
// when it is a regular file. POSIX reads text as it reads bytes.
std::FILE* openRegular(const char* path, const char*)
{
    int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    struct stat status;
    std::FILE* in = nullptr;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
        && fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0)
        in = fdopen(descriptor, "r");
    else
        errno = EINVAL;
    if (!in)
        close(descriptor);
    return in;
}

} // namespace

#endif

namespace {

constexpr std::size_t minimumRoom = std::size_t{1} << 16;

bool grow(FileContents& file, std::size_t room)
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

// Gives the memory back; `file` holds nothing then.
void release(FileContents& file)
{
    if (file.data)
        giveRoom(file.data, file.room);
    file.data = nullptr;
    file.size = 0;
    file.room = 0;
}

const char* openingMode(FileMode mode) { return mode == FileMode::text ? "r" : "rb"; }

// Reads at most `limit` bytes of `in` into `file`, then closes it.
int load(std::FILE* in, std::size_t limit, FileContents& file)
{
    // One byte more than expected, so that the first read of the end meets it.
    std::size_t expected = expectedSize(in) + 1;
    if (expected > limit)
        expected = limit;
    int error = grow(file, expected > minimumRoom ? expected : minimumRoom) ? 0 : ENOMEM;
    while (error == 0 && file.size < limit) {
        if (file.size == file.room && !grow(file, file.room * 2)) {
            error = ENOMEM;
            break;
        }
        std::size_t wanted = file.room - file.size < limit - file.size ? file.room - file.size : limit - file.size;
        std::size_t got = std::fread(file.data + file.size, 1, wanted, in);
        file.size += got;
        if (got == 0) {
            if (std::ferror(in))
                error = errno ? errno : EIO;
            break;
        }
    }
    std::fclose(in);
    if (error)
        release(file);
    return error;
}

} // namespace

FileContents::~FileContents()
{
    release(*this);
}

int readWholeFile(const char* path, FileMode mode, FileContents& contents)
{
    release(contents);
    errno = 0;
    std::FILE* in = openNamedFile(path, openingMode(mode));
    if (!in)
        return errno ? errno : ENOENT;
    return load(in, static_cast<std::size_t>(-1), contents);
}

int readRegularFileStart(const char* path, FileMode mode, std::size_t limit, FileContents& contents)
{
    release(contents);
    errno = 0;
    std::FILE* in = openRegular(path, openingMode(mode));
    if (!in)
        return errno ? errno : ENOENT;
    return load(in, limit, contents);
}

std::FILE* openRegularFile(const char* path, FileMode mode)
{
    return openRegular(path, openingMode(mode));
}
