// Replacing a file whole: readers of the file see the old content or the new
// one, never a part of either.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// A file being replaced: the stream that receives the new content and what
// is needed to put it in place.
struct FileReplacement {
    std::string path;              // the file to replace, as given
    std::FILE* stream = nullptr;   // where the new content goes (text mode)
    std::string target;            // the file that gets the content: `path`, or where its links lead
    std::string temporary;         // the new content's file beside `target`; empty when writing in place
};

// Starts replacing the file at `path`. The new content goes to a temporary
// file created beside the file (beside the file a symbolic link leads to),
// which then takes the permission bits and group of the old file, or the
// mode a plain create would give. Its name fits beside any name the folder
// holds (a long name is cut short in it), and an interruption of the
// program (SIGINT, SIGTERM, SIGHUP; the console's Ctrl-C, Ctrl-Break or
// close on Windows) removes it until it is renamed or removed. A file with several hard
// links, a device, or a file in a folder the user may not write into, is
// written in place instead, under a lock that keeps another writing in
// place out until the stream is closed (it waits for the lock; on Windows
// it is refused while the lock is held). Returns the stream to write the new content to, or nullptr when
// the file cannot be replaced (a folder of that name, a file the user may
// not write, a folder that cannot be written), with errno telling why; the
// file is then left as it was.
std::FILE* beginReplacement(FileReplacement& replacement, const std::string& path);

// Whether beginReplacement would write the file at `path` in place (one of
// several names, a device, a file in a folder the user may not write into),
// so that what may still fail can be done before the file is emptied. False
// when the new content would go to a temporary file, or when the file
// cannot be replaced at all.
bool replacesInPlace(const std::string& path);

// Flushes and closes the stream, then renames the temporary file over the
// target. Returns false when a write failed or the content could not be put
// in place; the temporary file is then removed and the old file stays
// exactly as it was (unless it was being written in place).
bool commitReplacement(FileReplacement& replacement);

// Closes the stream and removes the temporary file; the old file stays as
// it was (unless it was being written in place).
void abandonReplacement(FileReplacement& replacement);

// A replacement under way, abandoned when the guard goes before it is
// committed, so that every way out of a writing leaves the old file as it
// was (and no temporary file).
struct PendingReplacement {
    FileReplacement file;
    PendingReplacement() = default;
    PendingReplacement(const PendingReplacement&) = delete;
    PendingReplacement& operator=(const PendingReplacement&) = delete;
    ~PendingReplacement() { abandonReplacement(file); }
};

// Replaces the file at `path` whole with what `write` writes to the stream
// it is handed, as beginReplacement and commitReplacement replace it.
// `write` returns false when a write failed, or when the file is to be left
// as it was after all; `write` is not called when the replacement cannot
// begin. Returns 0, or the errno value of the step that failed (EIO when it
// left none); the file is then left as it was (unless it was being written
// in place), with no temporary file, as it is when `write` throws.
int replaceFileWith(const std::string& path, const std::function<bool(std::FILE*)>& write);

// What replaceFileBytes returns when the file changed since it was read.
inline constexpr int fileChanged = -1;

// Replaces the file at `path`, whose bytes were `old` when it was read, by
// `bytes` (written as they are, never converted), whole or not at all, when `unchanged()` still finds it as it was
// read (asked last, just before the new bytes are put in place): through a
// temporary file as replaceFileWith replaces it, or, for a file that is
// written in place, over its old bytes with interruptions held back, after
// the file size limit is found to allow them, `old` written back when a
// write fails. Returns 0, the errno value of the step that failed, or
// fileChanged, the file then left as it was.
int replaceFileBytes(const std::string& path, std::string_view bytes, std::string_view old,
                     const std::function<bool()>& unchanged);
