// Paths that lead among the system's devices and processes.
#pragma once

#include <string>

// Whether `path`, or a symbolic link it goes through, stands under /dev or
// /proc: a name of a device or of a descriptor (/dev/stdin leads to
// /proc/self/fd/0, then to whatever standard input is), not of a file a
// program may name others after or replace. A loop of links, or a link
// that cannot be read, ends the search there.
bool reachedAmongDevices(const std::string& path);

// Whether the file named `name` is a special file, whose name no other
// file's is made from and which no program replaces as a file: it exists,
// is no folder (a folder is told by its reading), and is a pipe, a device
// or another file that is no regular one, or is reached among the devices
// (reachedAmongDevices). False where nothing is, or its kind cannot be told.
bool isSpecialFile(const std::string& name);
