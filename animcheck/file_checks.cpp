/*
 * Looks a frame name up on disk, remembers the resulting warning, and queues it again wherever the
 * name recurs; an empty warning stands for a regular file.
 */
#include "file_checks.h"

#include "frame_file_check.h"

#include <string>

bool checkFrameFile(FrameFileCheck& check, std::string_view name, std::size_t offset, FindingQueue& findings)
{
    auto entry = check.warnings.find(name);
    if (entry == check.warnings.end()) {
        // Emptied before the new entry goes in, so that entry stays valid below.
        if (check.warnings.size() >= FrameFileCheck::mostRemembered)
            check.warnings.clear();
        entry = check.warnings.emplace(name, frameFileWarning(name, check.folder / std::string(name))).first;
    }
    if (!entry->second.empty())
        queueFinding(findings, FindingSource::frameFile, {offset, Severity::warning, entry->second, "missing-file"});
    return entry->second.empty();
}
