// The checks of the frames a list names, one family sharing the walk of the
// list and one look-up of each frame's file: missing-file, unreadable-image,
// frame-size, unlisted-frames and gap-in-run. Each is a function of the
// frame (with its own state and the frame's file when it needs them) that
// reports into the queue of findings.
#pragma once

#include "finding_queue.h"
#include "frame_files.h"
#include "frame_images.h"
#include "list_checks.h"
#include "unlisted_frames.h"

#include <filesystem>
#include <string_view>

// What the frame checks know of a list as its walk goes.
struct FrameChecks {
    FrameFiles files;
    FrameImageCheck images{};
    UnlistedFrames unlisted{};
};

// The frame checks of the list `text`, whose frame files are looked up
// relative to `folder`, those that `remembered` holds (when not null) taken
// from it; the folders of its numbered runs are listed now. The frames
// `unused` names are not reported as drawn but not listed.
FrameChecks startFrameChecks(std::string_view text, const std::filesystem::path& folder,
                             const UnusedFrames& unused = {}, RememberedFrameFiles* remembered = nullptr);

// Runs each frame check on `frame`, the walk's next frame.
void checkListedFrame(FrameChecks& checks, const ListedFrame& frame, FindingQueue& findings);
