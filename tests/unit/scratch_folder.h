// A fresh folder for a test's files.
#pragma once

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A new empty folder under the system's temporary folder, named from
// `stem`; removed with everything in it (made writable first) when the
// test ends.
struct ScratchFolder {
    std::filesystem::path path;

    explicit ScratchFolder(const std::string& stem)
    {
        std::string name = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        path = mkdtemp(name.data());
    }
    ~ScratchFolder()
    {
        chmod(path.c_str(), 0700);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};
