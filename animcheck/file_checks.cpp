#include "file_checks.h"

#include "frame_file_check.h"
#include "whole_file.h"

#include <string>
#include <system_error>
#include <unordered_map>

void checkFrameFiles(const std::filesystem::path& folder, const std::vector<FrameUse>& frames,
                     std::vector<Finding>& findings)
{
    // The warning for each distinct name; empty when it is a regular file.
    std::unordered_map<std::string_view, std::string> warnings;
    for (const FrameUse& frame : frames) {
        auto [entry, isNew] = warnings.try_emplace(frame.name);
        if (isNew)
            entry->second = frameFileWarning(frame.name, folder / std::string(frame.name));
        if (!entry->second.empty())
            findings.push_back({frame.offset, Severity::warning, entry->second});
    }
}

void checkDefinitionFile(const std::filesystem::path& folder, std::string_view expected,
                         std::vector<Finding>& findings)
{
    // One byte more than animdef would write tells a longer file; a FIFO or
    // a device is not read.
    WholeFile definition;
    if (loadRegularFileStart((folder / "Def.txt").string().c_str(), expected.size() + 1, definition) != 0)
        return;
    if (std::string_view(definition.data, definition.size) != expected)
        findings.push_back({0, Severity::warning, "Def.txt is out of date: animdef would now write it differently"});
    releaseWholeFile(definition);
}
