// Replacing a file whole: readers of the file see the old content or the new
// one, never a part of either.
#pragma once

#include <cstdio>
#include <string>

// A file being replaced: the stream that receives the new content and what
// is needed to put it in place.
struct FileReplacement {
    std::string path;              // the file to replace, as given
    std::FILE* stream = nullptr;   // where the new content goes (text mode)
};

// Starts replacing the file at `path`. Returns the stream to write the new
// content to, or nullptr when the file cannot be replaced (a folder of that
// name, a file the user may not write, a folder that cannot be written);
// the file is then left as it was.
std::FILE* beginReplacement(FileReplacement& replacement, const std::string& path);

// Flushes and closes the stream, then puts the new content in place. Returns
// false when a write failed or the content could not be put in place; the
// old file then stays exactly as it was.
bool commitReplacement(FileReplacement& replacement);

// Closes the stream and drops the new content; the old file stays as it was.
void abandonReplacement(FileReplacement& replacement);
