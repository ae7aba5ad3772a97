// Which files are written in place, told before anything is opened for
// writing, and told as beginReplacement then does it.
#include "replace_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Folder : ScratchFolder {
    Folder() : ScratchFolder("in-place") {}
};

// The stream is a temporary, so the file is closed, with its bytes written, before the caller
// links to it or replaces it.
void writeFile(const fs::path& path) { std::ofstream(path, std::ios::binary) << "old\n"; }

struct InPlaceCase {
    const char* name;
    std::function<std::string(const fs::path&)> make; // makes the files in the folder; returns the path to replace
    bool inPlace;
};

// Each row is checked twice, against the forecast of replacesInPlace and against what
// beginReplacement then does, so the two cannot drift apart for these kinds of path.
TEST(ReplacesInPlace, TellsWhatBeginReplacementDoes)
{
    const InPlaceCase cases[] = {
        {"a file of one name", [](const fs::path& folder) {
             writeFile(folder / "Def.txt");
             return (folder / "Def.txt").string();
         }, false},
        {"a new file", [](const fs::path& folder) { return (folder / "Def.txt").string(); }, false},
        {"a file of two names", [](const fs::path& folder) {
             writeFile(folder / "Def.txt");
             // A new file put under Def.txt would part the two names and leave the old content
             // under keep, so a file with a second hard link has to be written over.
             fs::create_hard_link(folder / "Def.txt", folder / "keep");
             return (folder / "Def.txt").string();
         }, true},
        {"a link to a file of one name", [](const fs::path& folder) {
             writeFile(folder / "Real.txt");
             // The relative target is resolved from the folder that holds the link, so it names
             // the Real.txt beside it.
             fs::create_symlink("Real.txt", folder / "Def.txt");
             return (folder / "Def.txt").string();
         }, false},
        {"a link to a file of two names", [](const fs::path& folder) {
             writeFile(folder / "Real.txt");
             fs::create_hard_link(folder / "Real.txt", folder / "keep");
             // What counts is the file behind the link: Def.txt is a link with a single name, but
             // the Real.txt it leads to has two.
             fs::create_symlink("Real.txt", folder / "Def.txt");
             return (folder / "Def.txt").string();
         }, true},
        {"a device", [](const fs::path&) { return std::string("/dev/null"); }, true},
        {"a folder", [](const fs::path& folder) {
             fs::create_directory(folder / "Def.txt");
             return (folder / "Def.txt").string();
         }, false},
        {"a loop of links", [](const fs::path& folder) {
             // The link names itself, so following it reaches no file.
             fs::create_symlink("Def.txt", folder / "Def.txt");
             return (folder / "Def.txt").string();
         }, false},
    };
    for (const InPlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each row, because the rows reuse the names Def.txt, Real.txt and keep.
        Folder folder;
        std::string path = c.make(folder.path);
        EXPECT_EQ(replacesInPlace(path), c.inPlace);
        FileReplacement replacement;
        std::FILE* out = beginReplacement(replacement, path);
        // Writing in place shows as a stream without the name of a temporary file. A null stream
        // counts as not in place, so paths that cannot be replaced share this check.
        EXPECT_EQ(out != nullptr && replacement.temporary.empty(), c.inPlace);
        abandonReplacement(replacement);
    }
}

// Where no name can be added to the folder, no temporary file can be made beside the old one,
// which leaves writing over the file itself.
TEST(ReplacesInPlace, AFileInAFolderTheUserMayNotWriteInto)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    Folder folder;
    writeFile(folder.path / "Def.txt");
    ASSERT_EQ(chmod(folder.path.c_str(), 0555), 0);
    EXPECT_TRUE(replacesInPlace((folder.path / "Def.txt").string()));
}

// Whether another open of `path` finds it locked for writing (the lock a
// writing in place holds), without waiting.
bool lockedByAnother(const fs::path& path)
{
    // A flock lock belongs to the opening of the file, not to the process, so this second open
    // conflicts with the writer's lock even though both are in the same program.
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // LOCK_NB makes flock fail at once with EWOULDBLOCK when the lock is held elsewhere; another
    // failure does not count as locked. A lock obtained here goes again with the close below.
    bool locked = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return locked;
}

// Two writings in place never interleave: each holds the file locked from
// its emptying to its closing, and lets it go after.
TEST(ReplacesInPlace, HoldsTheFileLockedWhileItWrites)
{
    Folder folder;
    writeFile(folder.path / "Def.txt");
    // The second name makes the replacement write in place, and is the path by which the lock and
    // the new bytes are looked at.
    fs::create_hard_link(folder.path / "Def.txt", folder.path / "keep");
    bool lockedWhileWriting = false;
    int error = replaceFileWith((folder.path / "Def.txt").string(), [&](std::FILE* out) {
        // Asked inside the writer, the one moment when the replacement is sure to be open.
        lockedWhileWriting = lockedByAnother(folder.path / "keep");
        return std::fputs("new\n", out) >= 0;
    });
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(lockedWhileWriting);
    EXPECT_FALSE(lockedByAnother(folder.path / "keep"));
    // The new line under the other name shows that the shared file was written over, not replaced
    // under Def.txt alone.
    std::ifstream in(folder.path / "keep");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "new");
}

} // namespace
