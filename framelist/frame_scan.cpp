/*
 * Turns paths into a printed source list in stages: search, report, group, name, write. Messages
 * go out before the list, and a read failure stops the work before any of the list is written. The
 * grouped runs and their stems are views into the search's file names, so those must stay
 * unchanged until the last run is written.
 */
#include "frame_scan.h"

#include "animation_names.h"
#include "control_escaped_text.h"
#include "failure_message.h"
#include "frame_files.h"
#include "frame_runs.h"
#include "terminal.h"

#include <filesystem>
#include <system_error>

namespace {

// The current folder, generic form; empty when it cannot be told.
std::string currentFolder()
{
    // With an error code the lookup reports a missing folder without throwing, and naming goes on
    // with an empty string.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.generic_string();
}

} // namespace

int scanFrames(std::string_view program, const std::vector<std::string>& paths, std::string_view number,
               CheckedOutput& out, std::FILE* err, std::string& reading)
{
    FrameFileSearch search{program};
    for (const std::string& path : paths) {
        // Set before the search, so it still names the path at work if the search throws.
        reading = path;
        findFrameFiles(search, path);
    }
    for (const std::string& warning : search.skipped)
        writeMessage(err, warning);
    for (const std::string& failure : search.failures)
        writeMessage(err, failure);
    if (!search.failures.empty())
        return 2;
    if (search.files.empty()) {
        writeMessage(err, programMessage(program, "no frame file found"));
        return 1;
    }

    std::vector<FrameFileRun> runs = groupFrameRuns(search.files);
    std::vector<std::string_view> stems;
    for (const FrameFileRun& run : runs)
        stems.push_back(run.stem);
    std::vector<std::string> names = nameAnimations(stems, currentFolder());
    // On a terminal the list is read, not kept: a name there must not act on it.
    const bool shown = isTerminal(out.stream);
    auto written = [&](std::string_view name) { return shown ? controlEscapedText(name) : std::string(name); };
    std::string text;
    // Stems were gathered in run order, so one index serves both the names and the runs.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        text.clear();
        if (r > 0)
            text += '\n';
        text += '#' + written(names[r]) + ' ';
        text += number;
        text += '\n';
        for (std::string_view file : runs[r].files) {
            text += written(file);
            text += '\n';
        }
        writeOutput(out, text);
    }
    // Warnings alone do not hold back the list, but they still make the status 1.
    return search.skipped.empty() ? 0 : 1;
}
