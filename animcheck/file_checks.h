// The checks that look beyond the source list: the frame files it names and
// the definition file beside it.
#pragma once

#include "finding.h"
#include "list_checks.h"

#include <filesystem>
#include <string_view>
#include <vector>

// Reports each frame name that is no regular file relative to `folder`
// (missing, or a folder), at every place it stands; each distinct name is
// looked up once.
void checkFrameFiles(const std::filesystem::path& folder, const std::vector<FrameUse>& frames,
                     std::vector<Finding>& findings);

// Reports, at the list's start, a Def.txt in `folder` whose bytes differ from
// `expected`, what the compiler would write now (on Windows, read in text
// mode, so that its CR LF line breaks match). Only a regular Def.txt is
// compared, and only up to one byte past the size of `expected`: a missing
// or unreadable one, a FIFO or a device gives nothing, and waits for nothing.
void checkDefinitionFile(const std::filesystem::path& folder, std::string_view expected,
                         std::vector<Finding>& findings);
