/*
 * Climbs from a list's folder to the root and returns the first level that holds a regular
 * settings file.
 */
#include "config_search.h"

#include "check_config.h"

#include <system_error>

std::optional<std::filesystem::path> findConfigFile(const std::filesystem::path& listFolder)
{
    std::error_code error;
    std::filesystem::path real = std::filesystem::absolute(listFolder.empty() ? "." : listFolder, error);
    if (error)
        return std::nullopt;
    real = real.lexically_normal();
    // Climbs in step with real, which tells when the root is reached, but keeps the caller's form:
    // "a/b" gives "a/b/..", normalized to "a".
    std::filesystem::path shown = listFolder;
    for (;;) {
        const std::filesystem::path candidate = (shown / configFileName).lexically_normal();
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
        const std::filesystem::path above = real.parent_path();
        if (above == real || real == real.root_path())
            return std::nullopt;
        real = above;
        shown /= "..";
    }
}
