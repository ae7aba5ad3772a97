#include "frame_files.h"

#include "frame_file_check.h"
#include "frame_name_path.h"

const FrameFile& lookUpFrameFile(FrameFiles& files, std::string_view name)
{
    auto known = files.known.find(name);
    if (known != files.known.end())
        return known->second;
    if (files.known.size() >= FrameFiles::mostRemembered)
        files.known.clear();
    const std::filesystem::path path = files.folder / pathOfFrameName(name);
    FrameFile file{frameFileWarning(name, path), imageFormatOf(name)};
    if (file.warning.empty() && file.format != ImageFormat::none)
        file.size = imageFileSize(file.format, path);
    return files.known.emplace(name, std::move(file)).first->second;
}
