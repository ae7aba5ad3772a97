/*
 * Asks the file system once for the file's type, then picks the warning's ending from it, building
 * no text for a regular file.
 */
#include "frame_file_check.h"

#include "printable_text.h"

#include <system_error>

std::string frameFileWarning(std::string_view name, const std::filesystem::path& file)
{
    std::error_code error;
    // Follows symbolic links, so a dangling one counts as not found; with `error` passed, a failed
    // look-up yields a type, not an exception.
    std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::regular)
        return {};
    std::string warning = "frame file " + quotedText(name);
    if (type == std::filesystem::file_type::not_found)
        return warning + " does not exist";
    if (type == std::filesystem::file_type::directory)
        return warning + " is a folder, not a file";
    return warning + " is not a regular file";
}
