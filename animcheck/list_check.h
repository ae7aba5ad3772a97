// The whole check of a source list held in memory: the list's own checks
// along one walk of it, and those of the files beside it.
#pragma once

#include "check_registry.h"
#include "finding.h"
#include "frame_files.h"

#include <filesystem>
#include <functional>
#include <string_view>

// How a list is checked.
struct CheckSettings {
    bool lookAtFiles = true;     // the frame files and Def.txt are checked too
    std::filesystem::path folder; // where they are looked up: the list's folder
    CheckSeverities severities = defaultSeverities();
    bool fixes = true; // the findings carry their fixes; false: the same findings, without them
    RememberedFrameFiles* rememberedFiles = nullptr; // the frame files of `folder` that earlier checks looked up; null: none
};

// Checks `text`, a source list, as `settings` say, and hands each finding
// to `sink` in the order of their places (at one place, the list's own
// findings, then the frame files', then Def.txt's), each of its check's
// severity in the settings, as soon as the walk has passed its place. A
// list saved as UTF-16 is its one finding: no file beside it is looked at.
// A Def.txt is compared only when the list has no stray frame. Never fails:
// a file that cannot be looked at is reported as its check reports it.
void checkListText(std::string_view text, const CheckSettings& settings,
                   const std::function<void(const Finding&)>& sink);
