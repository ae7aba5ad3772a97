#include "file_checks.h"

#include "frame_file_check.h"

#include <functional>
#include <string>

void checkFrameFile(FrameFileCheck& check, std::string_view name, std::size_t offset, FindingQueue& findings)
{
    LookedUpName& entry = check.recent[std::hash<std::string_view>{}(name) % check.recent.size()];
    if (!entry.used || entry.name != name) {
        entry.used = true;
        entry.name = name;
        entry.warning = frameFileWarning(name, check.folder / std::string(name));
    }
    if (!entry.warning.empty())
        queueFinding(findings, FindingSource::frameFile, {offset, Severity::warning, entry.warning, "missing-file"});
}
