/*
 * Prepares the state the frame checks share, then runs them on one frame at a time, in the list's
 * order.
 */
#include "frame_checks.h"

#include "missing_file_check.h"

FrameChecks startFrameChecks(std::string_view text, const std::filesystem::path& folder, const UnusedFrames& unused,
                             RememberedFrameFiles* remembered)
{
    FrameChecks checks{FrameFiles{folder, {}, remembered}};
    checks.unlisted = findUnlistedFrames(text, folder, unused);
    return checks;
}

void checkListedFrame(FrameChecks& checks, const ListedFrame& frame, FindingQueue& findings)
{
    // The reference holds only until the next look-up, so both checks that need the file run
    // before another frame is taken.
    const FrameFile& file = lookUpFrameFile(checks.files, frame.name);
    checkFrameFile(frame, file, findings);
    checkFrameImage(checks.images, frame, file, findings);
    checkUnlistedFrames(checks.unlisted, frame, findings);
}
