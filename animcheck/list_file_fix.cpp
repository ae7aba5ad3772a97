#include "list_file_fix.h"

#include "binary_stream.h"
#include "failure_message.h"
#include "file_contents.h"
#include "fix_edits.h"
#include "list_check.h"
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

int fixListFile(const std::string& path, Report& report, CheckedOutput& out, std::FILE* err)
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
    std::vector<Finding> fixable;
    CheckSettings listAlone;
    listAlone.lookAtFiles = false;
    checkListText(bytes, listAlone, [&](const Finding& finding) {
        if (!finding.fix.edits.empty())
            fixable.push_back(finding);
    });
    std::vector<Finding> made;
    const std::string fixed = applyFixes(bytes, fixable, made);
    if (made.empty())
        return -1;

    if (int error = replaceFileWith(path, [&](std::FILE* stream) {
            return writeBytesAsGiven(stream) && std::fwrite(fixed.data(), 1, fixed.size(), stream) == fixed.size();
        });
        error != 0)
        return cannotWrite(err, path, error);

    PlaceCounter places;
    std::string line;
    for (const Finding& finding : made) {
        line.clear();
        appendFinding(line, report, advancePlace(places, bytes, 0, finding.offset), finding);
        writeOutput(out, line);
    }
    return -1;
}
