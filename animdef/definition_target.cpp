/*
 * Sorts what stands at a path by its file type first and by its opening bytes second, so content
 * is read only once the status says regular file.
 */
#include "definition_target.h"

#include "definition_reader.h"
#include "file_contents.h"
#include "native_path.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

DefinitionTarget definitionTarget(const std::string& path, int& error)
{
    error = 0;
    std::error_code statusError;
    // A failed status call ends here too, because the type it returns is then not regular.
    if (!std::filesystem::is_regular_file(std::filesystem::status(nativePath(path), statusError)))
        return DefinitionTarget::replaceable;
    FileContents head;
    int reason = readRegularFileStart(path.c_str(), FileMode::binary, definitionHeadReach, head);
    if (reason == EINVAL)
        return DefinitionTarget::replaceable; // no longer a regular file: the writing tells what it is
    if (reason != 0) {
        error = reason;
        return DefinitionTarget::unreadable;
    }
    return opensAsDefinition(head.bytes()) ? DefinitionTarget::replaceable : DefinitionTarget::foreign;
}
