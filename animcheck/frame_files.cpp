/*
 * Answers what is known of a frame's file from one of two memories, the list's own or one shared
 * between lists, and goes to disk only for a name that the chosen memory lacks.
 */
#include "frame_files.h"

#include "frame_file_check.h"
#include "frame_name_path.h"

namespace {

// The file of the frame `name`, looked up now relative to `folder`.
FrameFile lookUpNow(const std::filesystem::path& folder, std::string_view name)
{
    const std::filesystem::path path = folder / pathOfFrameName(name);
    FrameFile file{frameFileWarning(name, path), imageFormatOf(name)};
    // The image is opened only when the file is regular and its name claims a format; otherwise
    // the size keeps its default.
    if (file.warning.empty() && file.format != ImageFormat::none)
        file.size = imageFileSize(file.format, path);
    return file;
}

} // namespace

const FrameFile& lookUpFrameFile(FrameFiles& files, std::string_view name)
{
    if (files.remembered != nullptr) {
        auto& remembered = files.remembered->known;
        if (auto found = remembered.find(name); found != remembered.end())
            return found->second;
        if (remembered.size() >= RememberedFrameFiles::most)
            remembered.clear();
        // This memory can outlive the list, so it keeps its own copy of the name, where the list's
        // own memory keeps only a view.
        return remembered.emplace(std::string(name), lookUpNow(files.folder, name)).first->second;
    }
    auto known = files.known.find(name);
    if (known != files.known.end())
        return known->second;
    if (files.known.size() >= FrameFiles::mostRemembered)
        files.known.clear();
    return files.known.emplace(name, lookUpNow(files.folder, name)).first->second;
}
