#include "frame_images.h"

#include "printable_text.h"

#include <string>

namespace {

std::string sizeText(const ImageSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

} // namespace

void checkFrameImage(FrameImageCheck& check, const AnimTable& table, std::string_view name, std::size_t offset,
                     bool regular, FindingQueue& findings)
{
    std::size_t animations = check.animations;
    while (animations < table.records.size() && table.records[animations].offset < offset)
        ++animations;
    if (animations != check.animations) {
        check.animations = animations;
        check.first = {};
        check.sizeReported = false;
    }
    ImageFormat format = imageFormatOf(name);
    if (!regular || format == ImageFormat::none)
        return;
    auto known = check.sizes.find(name);
    if (known == check.sizes.end()) {
        if (check.sizes.size() >= FrameImageCheck::mostRemembered)
            check.sizes.clear();
        known = check.sizes.emplace(name, imageFileSize(format, check.folder / std::string(name))).first;
    }
    const ImageSize size = known->second;
    if (!size.readable) {
        queueFinding(findings, FindingSource::frameFile,
                     {offset, Severity::warning,
                      "frame file " + quotedText(name) + " is not a readable " + std::string(imageFormatName(format)) + " image",
                      "unreadable-image"});
        return;
    }
    if (check.first.empty()) {
        check.first = name;
        check.firstSize = size;
        return;
    }
    if (check.sizeReported || (size.width == check.firstSize.width && size.height == check.firstSize.height))
        return;
    check.sizeReported = true;
    queueFinding(findings, FindingSource::frameFile,
                 {offset, Severity::warning,
                  "frame " + quotedText(name) + " is " + sizeText(size) + "; " + quotedText(check.first) + " is "
                      + sizeText(check.firstSize),
                  "frame-size"});
}
