// The findings of a check of a list, as the tests of the checks compare
// them: "LINE:COLUMN MESSAGE", or with the fix made, "LINE:COLUMN MESSAGE => FIXED".
#pragma once

#include <gtest/gtest.h>

#include "fix_edits.h"
#include "list_check.h"
#include "source_place.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The findings of `check` on `list`, checked alone, or with the files of
// `folder` when it is given; each with the list once its fix is made, when
// it carries one.
inline std::vector<std::string> findingsOf(std::string_view list, CheckId check,
                                           const std::filesystem::path* folder = nullptr)
{
    CheckSettings settings;
    settings.lookAtFiles = folder != nullptr;
    if (folder)
        settings.folder = *folder;
    std::vector<std::string> found, unfixed, alone;
    PlaceCounter places;
    checkListText(list, settings, [&](const Finding& finding) {
        TextPlace place = advancePlace(places, list, 0, finding.offset);
        if (finding.check != check)
            return;
        std::string line = std::to_string(place.line) + ":" + std::to_string(place.column) + " " + finding.message;
        unfixed.push_back(line);
        if (!finding.fix.edits.empty()) {
            std::vector<Finding> made;
            line += " => " + applyFixes(list, {finding}, made);
        }
        found.push_back(line);
    });
    // Without their fixes, the findings are the same.
    settings.fixes = false;
    PlaceCounter placesAlone;
    checkListText(list, settings, [&](const Finding& finding) {
        TextPlace place = advancePlace(placesAlone, list, 0, finding.offset);
        EXPECT_TRUE(finding.fix.edits.empty());
        if (finding.check == check)
            alone.push_back(std::to_string(place.line) + ":" + std::to_string(place.column) + " " + finding.message);
    });
    EXPECT_EQ(alone, unfixed) << "the findings without their fixes";
    return found;
}

// A check's case: a list in, the findings of the check out.
struct CheckCase {
    const char* what;
    std::string list;
    std::vector<std::string> findings;
};
