// The file a definition may replace: none yet, or one that reads as a
// definition file, so that a Def.txt linked to another file (a script, a
// shell's start-up file) never has that file written over.
#pragma once

#include <string>

// What stands at the path a definition is to replace.
enum class DefinitionTarget {
    replaceable, // no file, an empty file or a definition file, a folder or a device (left to the writing)
    foreign,     // a regular file that does not read as a definition file
    unreadable,  // a regular file that cannot be read to tell
};

// What stands at `path`, read through its links; for unreadable, `error`
// is the errno value of the failed reading.
DefinitionTarget definitionTarget(const std::string& path, int& error);
