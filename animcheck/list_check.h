// The whole check of a source list held in memory: the list's own checks
// along one walk of it, and those of the files beside it.
#pragma once

#include "check_registry.h"
#include "finding.h"
#include "finding_queue.h"
#include "frame_files.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How a list is checked.
struct CheckSettings {
    bool lookAtFiles = true;     // the frame files and Def.txt are checked too
    std::filesystem::path folder; // where they are looked up: the list's folder
    CheckSeverities severities = defaultSeverities();
    bool fixes = true; // the findings carry their fixes; false: the same findings, without them
    CheckSwitches off{}; // the checks that are off: they report nothing
    std::filesystem::path definition{}; // the definition file compared; empty: the Def.txt in `folder`
    std::string definitionName = "Def.txt"; // the definition file as its findings name it
    bool definitionNamed = false;   // the file was named: it is compared even without lookAtFiles
    bool requireDefinition = false; // a definition file that does not exist is a finding
    std::vector<std::string> unusedFrames{};  // frames unused on purpose: glob patterns, relative to unusedFramesFolder
    std::filesystem::path unusedFramesFolder{};
    std::function<bool()> stopped{}; // when it says true, the walk looks at no more frame file
    RememberedFrameFiles* rememberedFiles = nullptr; // the frame files of `folder` that earlier checks looked up; null: none
};

// Checks `text`, a source list, as `settings` say, and hands each finding
// to `sink` in the order of their places (at one place, the list's own
// findings, then the frame files', then Def.txt's), each of its check's
// severity in the settings, as soon as the walk has passed its place. A
// list saved as UTF-16 is its one finding: no file beside it is looked at.
// A definition file is compared only when the list has no stray frame, and
// without lookAtFiles only when it was named. Never fails:
// a file that cannot be looked at is reported as its check reports it.
void checkListText(std::string_view text, const CheckSettings& settings,
                   const std::function<void(const Finding&)>& sink);
