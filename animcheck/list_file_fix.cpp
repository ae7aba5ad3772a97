#include "list_file_fix.h"

#include "binary_stream.h"
#include "failure_message.h"
#include "file_contents.h"
#include "list_fixes.h"
#include "replace_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

int cannotWrite(std::FILE* err, const std::string& path, int error)
{
    std::string message = cannotMessage("animcheck", "write", path, error);
    writeMessage(err, message);
    return 2;
}

} // namespace

int fixListFile(const std::string& path, const std::string& file, CheckedOutput& out, std::FILE* err)
{
    std::error_code unknown;
    std::filesystem::file_status status = std::filesystem::status(path, unknown);
    if (unknown || status.type() == std::filesystem::file_type::directory)
        return -1;
    if (status.type() != std::filesystem::file_type::regular)
        return cannotWrite(err, path, EINVAL);
    FileContents list;
    if (readWholeFile(path.c_str(), FileMode::binary, list) != 0)
        return -1;
    const std::string_view bytes = list.bytes();
    const std::vector<ListFix> fixes = findListFixes(bytes);
    if (fixes.empty())
        return -1;
    const std::string fixed = applyListFixes(bytes, fixes);

    if (int error = replaceFileWith(path, [&](std::FILE* stream) {
            return writeBytesAsGiven(stream) && std::fwrite(fixed.data(), 1, fixed.size(), stream) == fixed.size();
        });
        error != 0)
        return cannotWrite(err, path, error);

    PlaceCounter places;
    std::string line;
    for (const ListFix& fix : fixes) {
        line.clear();
        formatListFix(line, file, bytes, places, fix);
        writeOutput(out, line);
    }
    return -1;
}
