#include "whole_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Folder : ScratchFolder {
    Folder() : ScratchFolder("whole-file") {}
};

std::string bytesOf(const WholeFile& file) { return {file.data, file.size}; }

// An editor that saves the list in place cuts it short, then writes it
// anew: what was read stays as it was read.
TEST(LoadWholeFile, KeepsItsBytesWhenTheFileIsCutShort)
{
    Folder folder;
    fs::path file = folder.path / "DefI.txt";
    std::string content(1 << 20, 'x');
    std::ofstream(file, std::ios::binary) << content;
    WholeFile whole;
    ASSERT_EQ(loadWholeFile(file.c_str(), whole), 0);
    fs::resize_file(file, 0);
    EXPECT_EQ(bytesOf(whole), content);
    releaseWholeFile(whole);
}

struct StartCase {
    std::string content;
    std::size_t limit;
    std::string read;
};

TEST(LoadRegularFileStart, ReadsAtMostTheLimit)
{
    const StartCase cases[] = {
        {"SPRITES 0\n\n", 100, "SPRITES 0\n\n"},
        {"SPRITES 0\n\n", 12, "SPRITES 0\n\n"},
        {"SPRITES 0\n\n", 11, "SPRITES 0\n\n"},
        {"SPRITES 0\n\n", 3, "SPR"},
        {"", 10, ""},
    };
    Folder folder;
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.content + " up to " + std::to_string(c.limit));
        fs::path file = folder.path / "Def.txt";
        std::ofstream(file, std::ios::binary) << c.content;
        WholeFile start;
        ASSERT_EQ(loadRegularFileStart(file.c_str(), c.limit, start), 0);
        EXPECT_EQ(bytesOf(start), c.read);
        releaseWholeFile(start);
    }
}

// A file of a terabyte, all of it a hole, costs only the bytes asked for.
TEST(LoadRegularFileStart, AHugeFileCostsOnlyTheLimit)
{
    Folder folder;
    fs::path file = folder.path / "Def.txt";
    std::ofstream(file, std::ios::binary) << "SPRITES";
    std::error_code unsupported;
    fs::resize_file(file, std::uintmax_t{1} << 40, unsupported);
    if (unsupported)
        GTEST_SKIP() << "the file system holds no file of a terabyte: " << unsupported.message();
    WholeFile start;
    ASSERT_EQ(loadRegularFileStart(file.c_str(), 9, start), 0);
    EXPECT_EQ(bytesOf(start), std::string("SPRITES\0\0", 9));
    releaseWholeFile(start);
}

// A FIFO is refused at once: with a writer that keeps it open and bytes in
// it, a reading would get the bytes, then wait.
TEST(LoadRegularFileStart, RefusesWhatIsNoRegularFile)
{
    Folder folder;
    fs::path fifo = folder.path / "Def.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "SPRITES 0\n\n", 11), 11);
    const fs::path paths[] = {fifo, "/dev/zero", folder.path};
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.string());
        WholeFile start;
        EXPECT_EQ(loadRegularFileStart(path.c_str(), 11, start), EINVAL);
        EXPECT_EQ(start.data, nullptr);
    }
    close(writer);
}

} // namespace
