// Paths that lead among the system's devices and processes.
#pragma once

#include <string>

// Whether `path`, or a symbolic link it goes through, stands under /dev or
// /proc: a name of a device or of a descriptor (/dev/stdin leads to
// /proc/self/fd/0, then to whatever standard input is), not of a file a
// program may name others after or replace. A loop of links, or a link
// that cannot be read, ends the search there.
bool reachedAmongDevices(const std::string& path);
