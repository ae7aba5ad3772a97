#include "file_bytes.h"

#include "open_file.h"

#include <cerrno>
#include <cstdio>

int readFileBytes(const std::string& path, std::string& bytes)
{
    errno = 0;
    OpenFile file{std::fopen(path.c_str(), "rb")};
    if (!file.stream)
        return errno != 0 ? errno : EIO;
    char block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file.stream)) > 0)
        bytes.append(block, got);
    if (std::ferror(file.stream))
        return errno != 0 ? errno : EIO;
    return 0;
}
