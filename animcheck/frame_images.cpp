/*
 * Compares image sizes within each animation, with the first readable frame as the reference.
 * Frames must come animation by animation, since the state is reset whenever the animation
 * changes.
 */
#include "frame_images.h"

#include "printable_text.h"

#include <string>

namespace {

std::string sizeText(const ImageSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

} // namespace

void checkFrameImage(FrameImageCheck& check, const ListedFrame& frame, const FrameFile& file, FindingQueue& findings)
{
    // The reset comes before the early returns, so that an animation whose first frame has no
    // usable image still drops the previous one's reference.
    if (frame.animation != check.animation) {
        check.animation = frame.animation;
        check.first = {};
        check.sizeReported = false;
    }
    if (!file.warning.empty() || file.format == ImageFormat::none)
        return;
    const ImageSize& size = file.size;
    if (!size.readable) {
        queueFinding(findings, makeFinding(CheckId::unreadableImage, frame.offset,
                                           "frame file " + quotedText(frame.name) + " is not a readable "
                                               + std::string(imageFormatName(file.format)) + " image"));
        // An unreadable image never becomes the reference; the next readable frame does.
        return;
    }
    if (check.first.empty()) {
        check.first = frame.name;
        check.firstSize = size;
        return;
    }
    // With sizes 64x64, 32x32 and 16x16, only the second frame is reported; the flag then silences
    // the rest of the animation.
    if (check.sizeReported || (size.width == check.firstSize.width && size.height == check.firstSize.height))
        return;
    check.sizeReported = true;
    queueFinding(findings, makeFinding(CheckId::frameSize, frame.offset,
                                       "frame " + quotedText(frame.name) + " is " + sizeText(size) + "; "
                                           + quotedText(check.first) + " is " + sizeText(check.firstSize)));
}
