// Which file a path leads to, whatever its spelling: two paths name the
// same file exactly when their identities are equal.
#pragma once

#include <cstdint>
#include <string>

// A file's identity: device and inode number on POSIX systems, volume
// serial number and file index on Windows.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
};

// Fills `identity` with that of the file at `path`, after following
// symbolic links. Returns false, with errno telling why, when no file can
// be reached there (ENOENT when none exists); `identity` is then unchanged.
bool fileIdentity(const std::string& path, FileIdentity& identity);

// Whether the two identities are those of one file.
bool sameFile(const FileIdentity& a, const FileIdentity& b);

// Whether the paths `a` and `b` both lead to one existing file, whatever
// their spelling or links; false when either leads to none.
bool leadToOneFile(const std::string& a, const std::string& b);
