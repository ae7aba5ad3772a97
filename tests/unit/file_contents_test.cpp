#include "file_contents.h"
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
    Folder() : ScratchFolder("file-contents") {}
};

// An editor that saves the list in place cuts it short, then writes it
// anew: what was read stays as it was read.
TEST(ReadWholeFile, KeepsItsBytesWhenTheFileIsCutShort)
{
    Folder folder;
    fs::path file = folder.path / "DefI.txt";
    std::string content(1 << 20, 'x');
    std::ofstream(file, std::ios::binary) << content;
    FileContents whole;
    ASSERT_EQ(readWholeFile(file.c_str(), FileMode::text, whole), 0);
    fs::resize_file(file, 0);
    EXPECT_EQ(std::string(whole.bytes()), content);
}

// A holder read again holds the new bytes alone, and nothing after a
// reading that failed.
TEST(ReadWholeFile, ReplacesWhatTheHolderHeld)
{
    Folder folder;
    fs::path longer = folder.path / "long.txt";
    fs::path shorter = folder.path / "short.txt";
    std::ofstream(longer, std::ios::binary) << std::string(100000, 'x');
    std::ofstream(shorter, std::ios::binary) << "ab\r\ncd";
    FileContents contents;
    ASSERT_EQ(readWholeFile(longer.c_str(), FileMode::text, contents), 0);
    ASSERT_EQ(readWholeFile(shorter.c_str(), FileMode::binary, contents), 0);
    EXPECT_EQ(std::string(contents.bytes()), "ab\r\ncd");
    EXPECT_EQ(readWholeFile((folder.path / "none.txt").c_str(), FileMode::binary, contents), ENOENT);
    EXPECT_EQ(contents.data, nullptr);
    EXPECT_EQ(contents.size, 0u);
    EXPECT_EQ(readWholeFile(folder.path.c_str(), FileMode::binary, contents), EISDIR);
    EXPECT_EQ(contents.data, nullptr);
}

struct StartCase {
    std::string content;
    std::size_t limit;
    std::string read;
};

TEST(ReadRegularFileStart, ReadsAtMostTheLimit)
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
        FileContents start;
        ASSERT_EQ(readRegularFileStart(file.c_str(), FileMode::text, c.limit, start), 0);
        EXPECT_EQ(std::string(start.bytes()), c.read);
    }
}

// A file of a terabyte, all of it a hole, costs only the bytes asked for.
TEST(ReadRegularFileStart, AHugeFileCostsOnlyTheLimit)
{
    Folder folder;
    fs::path file = folder.path / "Def.txt";
    std::ofstream(file, std::ios::binary) << "SPRITES";
    std::error_code unsupported;
    fs::resize_file(file, std::uintmax_t{1} << 40, unsupported);
    if (unsupported)
        GTEST_SKIP() << "the file system holds no file of a terabyte: " << unsupported.message();
    FileContents start;
    ASSERT_EQ(readRegularFileStart(file.c_str(), FileMode::text, 9, start), 0);
    EXPECT_EQ(std::string(start.bytes()), std::string("SPRITES\0\0", 9));
}

// A FIFO is refused at once: with a writer that keeps it open and bytes in
// it, a reading would get the bytes, then wait.
TEST(ReadRegularFileStart, RefusesWhatIsNoRegularFile)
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
        FileContents start;
        EXPECT_EQ(readRegularFileStart(path.c_str(), FileMode::text, 11, start), EINVAL);
        EXPECT_EQ(start.data, nullptr);
    }
    close(writer);
}

} // namespace
