#include "file_checks.h"

#include "frame_file_check.h"
#include "whole_file.h"

#include <string>

bool checkFrameFile(FrameFileCheck& check, std::string_view name, std::size_t offset, FindingQueue& findings)
{
    auto entry = check.warnings.find(name);
    if (entry == check.warnings.end()) {
        if (check.warnings.size() >= FrameFileCheck::mostRemembered)
            check.warnings.clear();
        entry = check.warnings.emplace(name, frameFileWarning(name, check.folder / std::string(name))).first;
    }
    if (!entry->second.empty())
        queueFinding(findings, FindingSource::frameFile, {offset, Severity::warning, entry->second});
    return entry->second.empty();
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
                     {0, Severity::warning, "Def.txt is out of date: animdef would now write it differently"});
    releaseWholeFile(definition);
}
