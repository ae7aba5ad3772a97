/*
 * Turns a frame name into a path seen from the page's folder and back into the path a browser
 * resolves, by path arithmetic alone.
 */
#include "frame_path.h"

#include "frame_name_path.h"
#include "utf8_path.h"

namespace fs = std::filesystem;

namespace {

// The folder without "." and ".." steps and without a final separator.
fs::path normalFolder(const fs::path& folder)
{
    fs::path normal = folder.lexically_normal();
    // "/a/b/" has an empty filename, so its parent "/a/b" is taken; a bare root has no relative
    // path and stays whole.
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

} // namespace

std::string framePathFromPage(std::string_view name, const fs::path& definitionFolder,
                              const fs::path& pageFolder)
{
    fs::path frame = pathOfFrameName(name);
    fs::path from = normalFolder(definitionFolder);
    fs::path to = normalFolder(pageFolder);
    if (frame.is_absolute() || from == to)
        return utf8FromPath(frame);
    // With "i/a.png", "/p/defs" and "/p/web", the target is "/p/defs/i/a.png" and the result
    // "../defs/i/a.png".
    fs::path target = (from / frame).lexically_normal();
    fs::path relative = target.lexically_relative(to);
    return utf8FromPath(relative.empty() ? target : relative);
}

fs::path framePathAsBrowsed(const fs::path& pageFolder, std::string_view pathFromPage)
{
    return (pageFolder / pathFromUtf8(pathFromPage)).lexically_normal();
}
