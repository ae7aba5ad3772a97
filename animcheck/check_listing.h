// The checks as the checker lists them for its user: in a usage error, and
// for --list-checks.
#pragma once

#include <string>

// Every check's name, in the registry's order: "utf16-list, stray-frame, ... and out-of-date".
std::string checkNames();

// One line a check, in the registry's order: its name, its default level,
// "fix" when --fix mends its findings ("-" otherwise) and what it finds,
// in aligned columns under a line that names them.
std::string checksListing();
