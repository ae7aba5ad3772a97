/*
 * Decides by path text alone whether a frame is covered: unusedFramesOf makes both folders
 * absolute and normal once, and unusedOnPurpose then joins, normalises and matches each name
 * without looking for the file on disk.
 */
#include "unused_frames.h"

#include "frame_glob.h"

#include <system_error>

UnusedFrames unusedFramesOf(const std::vector<std::string>& patterns, const std::filesystem::path& patternsFolder,
                            const std::filesystem::path& listFolder)
{
    if (patterns.empty())
        return {};
    std::error_code error, listError;
    UnusedFrames unused{patterns, std::filesystem::absolute(patternsFolder.empty() ? "." : patternsFolder, error),
                        std::filesystem::absolute(listFolder.empty() ? "." : listFolder, listError)};
    // The empty result has no patterns, so unusedOnPurpose answers false at once.
    if (error || listError)
        return {};
    unused.folder = unused.folder.lexically_normal();
    unused.listFolder = unused.listFolder.lexically_normal();
    return unused;
}

bool unusedOnPurpose(const UnusedFrames& unused, std::string_view name)
{
    if (unused.patterns.empty())
        return false;
    const std::filesystem::path file = (unused.listFolder / std::filesystem::path(name)).lexically_normal();
    // With listFolder /a/lists and folder /a, the name ../img/x.png becomes /a/img/x.png, then
    // img/x.png.
    const std::filesystem::path relative = file.lexically_relative(unused.folder);
    const std::string path = relative.generic_string();
    // Empty when the two paths share no root, such as two drives; testing "../" with its slash
    // keeps a folder named "..b" inside.
    if (relative.empty() || path == ".." || path.rfind("../", 0) == 0)
        return false;
    for (const std::string& pattern : unused.patterns)
        if (globMatches(pattern, path))
            return true;
    return false;
}
