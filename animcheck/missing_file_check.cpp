/*
 * Turns a file's ready-made warning into a finding; an empty warning queues nothing.
 */
#include "missing_file_check.h"

void checkFrameFile(const ListedFrame& frame, const FrameFile& file, FindingQueue& findings)
{
    if (!file.warning.empty())
        queueFinding(findings, makeFinding(CheckId::missingFile, frame.offset, file.warning));
}
