#include "file_checks.h"

#include "quoted_token.h"
#include "whole_file.h"

#include <string>
#include <system_error>
#include <unordered_map>

void checkFrameFiles(const std::filesystem::path& folder, const std::vector<FrameUse>& frames,
                     std::vector<Finding>& findings)
{
    // The problem with each distinct name; empty when it is a regular file.
    std::unordered_map<std::string_view, std::string> problems;
    for (const FrameUse& frame : frames) {
        auto [entry, isNew] = problems.try_emplace(frame.name);
        if (isNew) {
            std::error_code error;
            std::filesystem::file_status status = std::filesystem::status(folder / std::string(frame.name), error);
            if (status.type() == std::filesystem::file_type::not_found)
                entry->second = "does not exist";
            else if (status.type() == std::filesystem::file_type::directory)
                entry->second = "is a folder, not a file";
            else if (status.type() != std::filesystem::file_type::regular)
                entry->second = "is not a regular file";
        }
        if (!entry->second.empty())
            findings.push_back({frame.offset, Severity::warning, "frame file " + quotedToken(frame.name) + " " + entry->second});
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
