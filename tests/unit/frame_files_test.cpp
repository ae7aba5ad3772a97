// The frame files a scan finds, and what it says of those it cannot look at.
#include "frame_files.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";

void writeFrame(const fs::path& path) { std::ofstream(path, std::ios::binary).write(png, sizeof png - 1); }

// The scan's findings on `path`, from `folder`: the files, then the failures.
FrameFileSearch searched(const fs::path& folder, const std::string& path)
{
    fs::path before = fs::current_path();
    fs::current_path(folder);
    FrameFileSearch search{"framelist"};
    findFrameFiles(search, path);
    fs::current_path(before);
    return search;
}

// A folder whose names can be listed but not looked up (read, not entered):
// each of its frames is a failure that names it, never left out unsaid.
TEST(FindFrameFiles, NamesTheFramesOfAFolderItCannotEnter)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may enter any folder";
    ScratchFolder folder("frame-files");
    fs::create_directories(folder.path / "hero/locked");
    writeFrame(folder.path / "hero/walk_1.png");
    writeFrame(folder.path / "hero/locked/run_1.png");
    ASSERT_EQ(chmod((folder.path / "hero/locked").c_str(), 0444), 0);
    FrameFileSearch search = searched(folder.path, "hero");
    chmod((folder.path / "hero/locked").c_str(), 0755);
    EXPECT_EQ(search.files, std::vector<std::string>{"hero/walk_1.png"});
    ASSERT_EQ(search.failures.size(), 1u);
    EXPECT_EQ(search.failures[0], "framelist: cannot read \"hero/locked/run_1.png\": Permission denied\n");
}

// A frame whose path is longer than the system looks up (its folder's path
// is not) is a failure that names it.
TEST(FindFrameFiles, NamesAFrameWhosePathIsTooLongToLookUp)
{
    ScratchFolder folder("frame-files");
    const std::string part(200, 'd');
    fs::path before = fs::current_path();
    fs::current_path(folder.path);
    std::string path;
    for (long length = 0; length + 201 < PATH_MAX - 20; length += 201) {
        fs::create_directory(part);
        fs::current_path(part);
        path += (path.empty() ? "" : "/") + part;
    }
    const std::string frame = std::string(240, 'w') + "_1.png";
    writeFrame(frame);
    fs::current_path(before);

    FrameFileSearch search = searched(folder.path, part);
    EXPECT_TRUE(search.files.empty());
    ASSERT_EQ(search.failures.size(), 1u);
    // The path is longer than a message quotes whole: its start and its length.
    const std::string length = std::to_string(path.size() + 1 + frame.size());
    EXPECT_NE(search.failures[0].find(length.substr(0, 1) + "," + length.substr(1) + " bytes): File name too long"),
              std::string::npos)
        << search.failures[0];
}

} // namespace
