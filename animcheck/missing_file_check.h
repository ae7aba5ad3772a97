// The missing-file check: a frame name whose file is not a regular file.
#pragma once

#include "finding_queue.h"
#include "frame_files.h"
#include "list_checks.h"

// Reports, at the frame, a frame whose file is missing, a folder or no
// regular file: "frame file "NAME" does not exist" (or "... is a folder,
// not a file", "... is not a regular file").
void checkFrameFile(const ListedFrame& frame, const FrameFile& file, FindingQueue& findings);
