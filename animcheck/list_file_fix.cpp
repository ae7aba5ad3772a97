/*
 * Makes the fixes of a list's own findings in the list file, then reports each one made. The
 * file's state is noted, its bytes are read and checked in memory, and the fixed text replaces the
 * file only if the state is still the same. A return of -1 lets the caller go on, also when there
 * was nothing to fix; 2 means the list could not be replaced.
 */
#include "list_file_fix.h"

#include "failure_message.h"
#include "file_contents.h"
#include "file_identity.h"
#include "file_stamp.h"
#include "fix_edits.h"
#include "list_check.h"
#include "native_path.h"
#include "open_file.h"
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
    std::string message = error == fileChanged
        ? cannotMessage("animcheck", "write", path, "it changed since it was read")
        : cannotMessage("animcheck", "write", path, error);
    writeMessage(err, message);
    return 2;
}

// What the list at `path` is: which file, and its size and last change.
struct ListState {
    bool known = false;
    FileIdentity identity;
    FileStamp stamp;
};

ListState listState(const std::string& path)
{
    ListState state;
    OpenFile file{openRegularFile(path.c_str(), FileMode::binary)};
    // `known` stays false when the file cannot be opened, identified or stamped, and sameState
    // then answers no, so an unknown state counts as a change.
    if (file.stream && fileIdentity(path, state.identity)) {
        state.stamp = stampOf(file.stream);
        state.known = state.stamp.known;
    }
    return state;
}

// Whether the list is still the file it was, as it was.
bool sameState(const ListState& before, const ListState& now)
{
    return before.known && now.known && sameFile(before.identity, now.identity) && sameStamp(before.stamp, now.stamp);
}

} // namespace

int fixListFile(const std::string& path, const CheckSwitches& off, Report& report, CheckedOutput& out, std::FILE* err)
{
    std::error_code unknown;
    std::filesystem::file_status status = std::filesystem::status(nativePath(path), unknown);
    if (unknown || status.type() == std::filesystem::file_type::directory)
        return -1;
    if (status.type() != std::filesystem::file_type::regular)
        return cannotWrite(err, path, EINVAL);
    // Taken before the bytes are read: a save between the two steps then shows as a change. Taken
    // afterwards, the newer state would pass for that of the older bytes.
    const ListState read = listState(path);
    FileContents list;
    if (readWholeFile(path.c_str(), FileMode::binary, list) != 0)
        return -1;
    const std::string_view bytes = list.bytes();
    std::vector<Finding> fixable;
    CheckSettings listAlone;
    // definitionNamed keeps its default of false, so no definition file is compared either.
    listAlone.lookAtFiles = false;
    listAlone.off = off;
    checkListText(bytes, listAlone, [&](const Finding& finding) {
        if (!finding.fix.edits.empty())
            fixable.push_back(finding);
    });
    std::vector<Finding> made;
    const std::string fixed = applyFixes(bytes, fixable, made);
    if (made.empty())
        return -1;

    // Written whole or not at all, and only over the list as it was read:
    // an editor's save meanwhile is kept.
    if (int error = replaceFileBytes(path, fixed, bytes, [&] { return sameState(read, listState(path)); }); error != 0)
        return cannotWrite(err, path, error);

    // Places are counted in the bytes as read, not in `fixed`, because the findings' offsets
    // belong to those bytes.
    PlaceCounter places;
    std::string line;
    for (const Finding& finding : made) {
        line.clear();
        appendFinding(line, report, advancePlace(places, bytes, 0, finding.offset), finding);
        writeOutput(out, line);
    }
    return -1;
}
