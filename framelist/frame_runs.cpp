/*
 * Cuts each path around its last number, gathers paths with the same surroundings through a map of
 * positions in the result, then sorts each run by number.
 */
#include "frame_runs.h"

#include "numbered_name.h"

#include <algorithm>
#include <unordered_map>

std::vector<FrameFileRun> groupFrameRuns(const std::vector<std::string>& files)
{
    std::vector<FrameFileRun> runs;
    std::unordered_map<std::string, std::size_t> numbered; // prefix, NUL, suffix -> its run
    for (std::string_view file : files) {
        std::size_t slash = file.rfind('/');
        std::size_t nameBegin = slash == std::string_view::npos ? 0 : slash + 1;
        NumberedName cut = cutNumberedName(file);
        // The last number may belong to a folder: in "v2/boom.png" the prefix "v" is shorter than
        // the 3 characters before the name, so the file stands alone.
        if (cut.digits.empty() || cut.prefix.size() < nameBegin) {
            std::size_t dot = file.rfind('.');
            runs.push_back({file.substr(0, dot >= nameBegin && dot != std::string_view::npos ? dot : file.size()), {file}});
            continue;
        }
        // The NUL keeps "a" with "bc" apart from "ab" with "c".
        std::string key(cut.prefix);
        key += '\0';
        key += cut.suffix;
        // The size taken here becomes the index of the run pushed next.
        auto [at, isNew] = numbered.try_emplace(std::move(key), runs.size());
        if (isNew)
            runs.push_back({cut.prefix, {}});
        runs[at->second].files.push_back(file);
    }
    for (FrameFileRun& run : runs)
        std::sort(run.files.begin(), run.files.end(), [](std::string_view a, std::string_view b) {
            int order = compareNumbers(cutNumberedName(a).digits, cutNumberedName(b).digits);
            return order != 0 ? order < 0 : a < b;
        });
    return runs;
}
