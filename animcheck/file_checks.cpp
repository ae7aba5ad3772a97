#include "file_checks.h"

#include "frame_file_check.h"
#include "whole_file.h"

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

void checkDefinitionFile(const std::filesystem::path& folder, std::string_view expected, FindingQueue& findings)
{
    // One byte more than animdef would write tells a longer file; a FIFO or
    // a device is not read.
    WholeFile definition;
    if (loadRegularFileStart((folder / "Def.txt").string().c_str(), expected.size() + 1, definition) != 0)
        return;
    if (std::string_view(definition.data, definition.size) != expected)
        queueFinding(findings, FindingSource::definitionFile,
                     {0, Severity::warning, "Def.txt is out of date: animdef would now write it differently", "out-of-date"});
    releaseWholeFile(definition);
}
