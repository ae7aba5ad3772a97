// animcheck --fix: the certain fixes made in the list file itself.
#pragma once

#include "checked_output.h"
#include "finding_queue.h"
#include "report_format.h"

#include <string>

// Makes the fixes that the findings of the list at `path` carry (its own
// checks, the files beside it left out) and replaces the list whole with
// the fixed bytes, every other byte kept, as animdef replaces Def.txt; then
// reports each fix made on `out` as a finding of `report` (in the GNU form
// "FILE:LINE:COLUMN: fixed: MESSAGE"). A check that is `off` makes no fix.
// A list without fixes is left as it is.
// Returns -1 to go on with the check of the list, or 2 when the list cannot
// be replaced, with "animcheck: cannot write "PATH": REASON" written to
// `err` and the list left as it was (or cannot be fixed: a list that is no
// regular file, with the reason "Invalid argument"). A list that cannot be
// read is left to the check, which reports it.
int fixListFile(const std::string& path, const CheckSwitches& off, Report& report, CheckedOutput& out, std::FILE* err);
