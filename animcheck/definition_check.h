// The check of the definition file beside a source list: whether it is what
// the compiler would write from the list now.
#pragma once

#include "finding_queue.h"

#include <filesystem>
#include <string_view>

// Whether `written`, a definition file's bytes, is `expected`, what the
// compiler writes with LF line breaks, but for line breaks written as CR LF
// (on Windows, or by a program of that platform): a file compiled on either
// platform is current on both.
bool sameButForLineBreaks(std::string_view written, std::string_view expected);

// Reports, at the list's start, a Def.txt in `folder` that is not `expected`
// as sameButForLineBreaks tells, as "Def.txt is out of date". Only a
// regular Def.txt is compared, and only up to one byte past the longest file
// that could still match: a missing or unreadable one, a FIFO or a device
// gives nothing, and waits for nothing.
void checkDefinitionFile(const std::filesystem::path& folder, std::string_view expected, FindingQueue& findings);
