/*
 * Tells device and process paths from ordinary files by following symbolic links one at a time and
 * checking the name at each step.
 */
#include "device_path.h"

#include "native_path.h"
#include "utf8_path.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool reachedAmongDevices(const std::string& given)
{
    fs::path path = nativePath(given);
    std::error_code error;
    // The limit ends a loop of links.
    for (int hop = 0; hop < 40; ++hop) {
        // Normalizing by text alone keeps links unresolved, so /dev/stdin is recognized before it
        // leads elsewhere.
        const std::string absolute = utf8FromPath(fs::absolute(path, error).lexically_normal());
        if (absolute.rfind("/dev/", 0) == 0 || absolute.rfind("/proc/", 0) == 0)
            return true;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return false;
        fs::path target = fs::read_symlink(path, error);
        if (error)
            return false;
        // A relative target is meant from the link's own folder.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return false;
}

bool isSpecialFile(const std::string& name)
{
    std::error_code error;
    const fs::file_status status = fs::status(nativePath(name), error);
    if (!fs::exists(status) || fs::is_directory(status))
        return false;
    return !fs::is_regular_file(status) || reachedAmongDevices(name);
}
