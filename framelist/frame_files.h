// The frame files under the paths given to framelist --scan: each path a
// file or a folder, whose files are taken recursively, in name order.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// What the search found, path after path.
struct FrameFileSearch {
    std::string_view program;             // the program's name, which begins every message
    std::vector<std::string> files{};     // the frame files as a list names them, in the order found, each once
    std::vector<std::string> skipped{};   // a warning line for each file left out, or each reason a folder's files share
    std::vector<std::string> failures{};  // a message line for each path or folder that could not be read
    std::unordered_set<std::string> seen{}; // the entries found so far: their folder's identity and their name
};

// Adds the frame files at `path` to the search. A path that is a folder gives its image
// files and those of its subfolders, in the byte order of their names at
// each level, leaving out hidden entries (a name that begins with '.') and
// symbolic links to folders; a path that is a file gives itself when it is
// an image, else a warning. An image's name that leads to no file (a
// dangling link) or to no regular file (a FIFO, a device), an empty file,
// and an image whose header tells no size are left out with a warning; in
// a folder none of whose files is taken, the files left out for one reason,
// two or more, are one warning naming the folder and their count. A file is
// written as its path was given, then the names under it, each after '/'
// (on Windows '\' becomes '/'; the names in the current folder given as "."
// or "./" stand alone, without "./"); one that
// holds whitespace cannot stand in a list and is left out with a warning; a
// '#' that opens a path is written "./#". A path or folder that cannot be
// read or looked up (too long a path included) is a failure, and the
// search goes on. An entry found before, under any path (told by its
// folder's identity, device and inode or volume and file index, and its
// name), is not taken again; another name of one file is another frame.
void findFrameFiles(FrameFileSearch& search, const std::string& path);
