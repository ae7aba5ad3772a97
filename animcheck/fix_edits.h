// The one engine that makes fixes: the edits that findings carry, made in
// the list.
#pragma once

#include "finding.h"

#include <string>
#include <string_view>
#include <vector>

// Returns `text` with the fixes that `findings` carry made, each fix whole
// or not at all: in the order of their first edits, a fix with an edit that
// overlaps an edit already made, or that stands outside the text, is left
// out. Every other byte stays. Appends to `made`, in the order of their
// places, the finding that tells of each fix made (fixMadeFinding).
std::string applyFixes(std::string_view text, const std::vector<Finding>& findings, std::vector<Finding>& made);
