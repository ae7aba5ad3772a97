// The check of the definition file of a source list: whether it is what
// the compiler would write from the list now.
#pragma once

#include "finding_queue.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Whether `written`, a definition file's bytes, is `expected`, what the
// compiler writes with LF line breaks, but for line breaks written as CR LF
// (on Windows, or by a program of that platform): a file compiled on either
// platform is current on both.
bool sameButForLineBreaks(std::string_view written, std::string_view expected);

// The definition file a list is compared with.
struct DefinitionFile {
    std::filesystem::path path;
    std::string name;            // as its findings name it
    bool required = false;       // one that does not exist is a finding
};

// Reports, at the list's start, a definition file that is not what
// `expected` makes, as sameButForLineBreaks tells, as "NAME is out of
// date", and, when it is required, one that does not exist as "NAME does
// not exist". `expected` is made only when there is a file to compare. Only
// a regular file is compared, and only up to one byte past the longest file
// that could still match: an unreadable one, a FIFO or a device gives
// nothing, and waits for nothing.
void checkDefinitionFile(const DefinitionFile& definition, const std::function<std::string()>& expected,
                         FindingQueue& findings);
