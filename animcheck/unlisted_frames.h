// Frames drawn but not listed: the files beside a numbered run of frames
// that fill a gap in it or carry it on past its end, named by no animation;
// and the numbers a run steps over that no file holds (gap-in-run).
#pragma once

#include "finding_queue.h"
#include "list_checks.h"
#include "unused_frames.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

// The findings of the frames drawn but not listed, found before the walk of
// the list, waiting for the walk to reach their places.
struct UnlistedFrames {
    std::vector<Finding> findings; // in the order of their places, each at a frame name
    std::size_t next = 0;          // the first one not yet queued
};

// Finds, in `text`, the runs of an animation's frame names that differ only
// in their number (the last run of digits of the file's name, between the
// same prefix and suffix, zero padding alike) and the files of the run's
// folder, relative to `folder`, that fill a gap between two neighbours of
// the run or follow its highest number one by one up to a file the list
// names, that no animation of the list names. Each such file belongs to the
// first run it is found in, and each run's files are one note, at the name
// before which its first file belongs (after a run's highest number: at that
// name). A run that steps by one somewhere and elsewhere steps over one
// number that no file holds, from a drawn number to a drawn one, gives a
// warning at the second name, once for each such number no animation lists.
// Each folder is listed once, and each of its files taken once; one that
// cannot be listed holds no file. A file that `unused` says is unused on
// purpose is not reported.
UnlistedFrames findUnlistedFrames(std::string_view text, const std::filesystem::path& folder,
                                  const UnusedFrames& unused = {});

// Queues the findings found before that stand at the frame the walk has reached.
void checkUnlistedFrames(UnlistedFrames& unlisted, const ListedFrame& frame, FindingQueue& findings);
