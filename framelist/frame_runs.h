// Frame files grouped into runs, as the checker groups a list's names: the
// names that share the prefix and the suffix around their last number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One run: the files that differ only in the number of their file name, or
// a file whose name holds no number, alone.
struct FrameFileRun {
    std::string_view stem;               // what the run's name comes from: the prefix before the number
                                         // ("hero/walk_"), or for a file without a number its path
                                         // without its extension ("hero/boom")
    std::vector<std::string_view> files; // in the order of their numbers, leading zeros aside; equal
                                         // numbers ("1", "01") in byte order
};

// Groups `files` (paths with '/' between their parts) into runs, in the
// order of each run's first file. Only the digits of a file's own name
// count: "v2/boom.png" holds no number. The views point into `files`.
std::vector<FrameFileRun> groupFrameRuns(const std::vector<std::string>& files);
