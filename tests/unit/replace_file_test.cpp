#include "replace_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A fresh folder holding `fileName` ("Def.txt") with `old`, removed afterwards.
struct Folder : ScratchFolder {
    fs::path file;

    explicit Folder(const std::string& old, const std::string& fileName = "Def.txt")
        : ScratchFolder("replace-file"), file(path / fileName)
    {
        std::ofstream(file, std::ios::binary) << old;
    }

    std::set<std::string> names() const
    {
        std::set<std::string> all;
        for (const fs::directory_entry& entry : fs::directory_iterator(path))
            all.insert(entry.path().filename().string());
        return all;
    }
};

std::string bytesAt(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ReplaceFile, AbandonedContentLeavesTheOldFileAlone)
{
    Folder folder("old\n");
    FileReplacement replacement;
    std::FILE* out = beginReplacement(replacement, folder.file.string());
    ASSERT_NE(out, nullptr);
    std::fputs("new\n", out);
    abandonReplacement(replacement);
    EXPECT_EQ(bytesAt(folder.file), "old\n");
    EXPECT_EQ(folder.names(), std::set<std::string>{"Def.txt"});
}

// The writer's own verdict decides: written, the file holds the new bytes;
// refused, the old ones, with the reason of the write that failed; either
// way no temporary file stays. A replacement that cannot begin calls no writer.
TEST(ReplaceFileWith, PutsTheContentInPlaceOnlyWhenTheWriterSucceeds)
{
    const struct {
        const char* name;
        bool succeeds;
        int errorSet;
        int returned;
        const char* left;
    } cases[] = {
        {"written", true, 0, 0, "new\n"},
        {"refused with a reason", false, ENOSPC, ENOSPC, "old\n"},
        {"refused without one", false, 0, EIO, "old\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder("old\n");
        int error = replaceFileWith(folder.file.string(), [&](std::FILE* out) {
            std::fputs("new\n", out);
            errno = c.errorSet;
            return c.succeeds;
        });
        EXPECT_EQ(error, c.returned);
        EXPECT_EQ(bytesAt(folder.file), c.left);
        EXPECT_EQ(folder.names(), std::set<std::string>{"Def.txt"});
    }
    Folder folder("old\n");
    bool called = false;
    EXPECT_EQ(replaceFileWith(folder.path.string(), [&](std::FILE*) { return called = true; }), EISDIR);
    EXPECT_FALSE(called);
}

// A reader that opened the old file goes on reading all of it: the new
// content is a new file put in its place, not the old one rewritten.
TEST(ReplaceFile, ReaderOfTheOldFileSeesItWhole)
{
    Folder folder("old\n");
    std::ifstream reader(folder.file, std::ios::binary);
    FileReplacement replacement;
    std::FILE* out = beginReplacement(replacement, folder.file.string());
    ASSERT_NE(out, nullptr);
    std::fputs("new\n", out);
    ASSERT_TRUE(commitReplacement(replacement));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "old\n");
    EXPECT_EQ(bytesAt(folder.file), "new\n");
    EXPECT_EQ(folder.names(), std::set<std::string>{"Def.txt"});
}

// The owner may give the file to one of their groups; root to anyone.
TEST(ReplaceFile, OwnerGroupAndModeAreKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to give the file to another owner";
    Folder folder("old\n");
    ASSERT_EQ(chown(folder.file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(folder.file.c_str(), 02751), 0);
    FileReplacement replacement;
    std::FILE* out = beginReplacement(replacement, folder.file.string());
    ASSERT_NE(out, nullptr);
    std::fputs("new\n", out);
    ASSERT_TRUE(commitReplacement(replacement));
    struct stat status;
    ASSERT_EQ(stat(folder.file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 02751u);
    EXPECT_EQ(bytesAt(folder.file), "new\n");
}

// A name of up to 255 bytes still gets a temporary file beside it: the
// name's part in the temporary name is cut, before a UTF-8 character.
TEST(ReplaceFile, LongNamesGetATemporaryNameThatFits)
{
    std::string accents(254, '\xa9'); // 127 times "\xc3\xa9", an e acute
    for (std::size_t i = 0; i < accents.size(); i += 2)
        accents[i] = '\xc3';
    struct LongName {
        std::string name;
        std::size_t kept; // the bytes of the name in the temporary name
    };
    const LongName cases[] = {
        {std::string(247, 'a'), 247},
        {std::string(248, 'b'), 247},
        {std::string(255, 'c'), 247},
        {accents + "x", 246},
    };
    for (const LongName& c : cases) {
        SCOPED_TRACE(c.name.size());
        Folder folder("old\n", c.name);
        FileReplacement replacement;
        std::FILE* out = beginReplacement(replacement, folder.file.string());
        ASSERT_NE(out, nullptr) << std::strerror(errno);
        std::string temporary = fs::path(replacement.temporary).filename().string();
        EXPECT_EQ(temporary.size(), 1 + c.kept + 7);
        EXPECT_EQ(temporary.substr(0, 1 + c.kept + 1), std::string(".").append(c.name, 0, c.kept).append("."));
        std::fputs("new\n", out);
        ASSERT_TRUE(commitReplacement(replacement));
        EXPECT_EQ(bytesAt(folder.file), "new\n");
        EXPECT_EQ(folder.names(), std::set<std::string>{c.name});
    }
}

// SIGINT, SIGTERM or SIGHUP while the new content is being written removes
// the temporary file and ends the program by that signal; the old file stays.
TEST(ReplaceFile, InterruptionRemovesTheTemporaryFile)
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        Folder folder("old\n");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(signal, SIG_DFL);
            FileReplacement replacement;
            if (std::FILE* out = beginReplacement(replacement, folder.file.string())) {
                std::fputs("new\n", out);
                std::fflush(out);
            }
            if (write(ready[1], "w", 1) != 1)
                _exit(1);
            for (;;)
                pause();
        }
        close(ready[1]);
        char written = 0;
        EXPECT_EQ(read(ready[0], &written, 1), 1);
        close(ready[0]);
        EXPECT_EQ(folder.names().size(), 2u) << "no temporary file beside the old one";
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(folder.names(), std::set<std::string>{"Def.txt"});
        EXPECT_EQ(bytesAt(folder.file), "old\n");
    }
}

// The bytes of a file read and changed in memory go back whole, and only
// over the file as it was read: through a temporary file for a file of one
// name, over its own bytes for one of several names; a file found changed
// meanwhile, or one the size limit could not hold, is left as it was.
TEST(ReplaceFileBytes, PutsTheBytesInPlaceOnlyOverTheFileAsItWasRead)
{
    const struct {
        const char* what;
        bool secondName;
        bool unchanged;
        int error;
        const char* after;
    } cases[] = {
        {"one name", false, true, 0, "new bytes\n"},
        {"several names", true, true, 0, "new bytes\n"},
        {"one name, changed since it was read", false, false, fileChanged, "old\n"},
        {"several names, changed since it was read", true, false, fileChanged, "old\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder("old\n");
        if (c.secondName)
            fs::create_hard_link(folder.file, folder.path / "keep");
        bool asked = false;
        int error = replaceFileBytes(folder.file.string(), "new bytes\n", "old\n", [&] {
            asked = true;
            return c.unchanged;
        });
        EXPECT_TRUE(asked);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(bytesAt(folder.file), c.after);
        if (c.secondName) {
            EXPECT_EQ(bytesAt(folder.path / "keep"), c.after);
        }
        EXPECT_EQ(folder.names().size(), c.secondName ? 2u : 1u);
    }
}

// A new file takes the old one's extended attributes (its access control
// lists are some), as it takes its mode.
TEST(ReplaceFile, ExtendedAttributesAreKept)
{
    Folder folder("old\n");
    if (setxattr(folder.file.c_str(), "user.note", "kept", 4, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attribute: " << std::strerror(errno);
    ASSERT_EQ(replaceFileWith(folder.file.string(), [](std::FILE* out) { return std::fputs("new\n", out) >= 0; }), 0);
    char value[16] = {};
    EXPECT_EQ(getxattr(folder.file.c_str(), "user.note", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
}

} // namespace
