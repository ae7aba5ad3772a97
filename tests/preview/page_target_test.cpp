// Which file a path leads to, and which files a page may replace.
#include "file_identity.h"
#include "page_target.h"
#include "preview_page.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, removed with all it holds at the end.
struct ScratchFolder {
    fs::path path;
    // The running test's name goes into the folder's name, so differently named tests don't share
    // one. Removing the folder first clears what an interrupted run left behind. These calls throw
    // on failure, which fails the test before it uses a half-made folder.
    ScratchFolder()
    {
        std::string name = "animpreview-target-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
        path = fs::temp_directory_path() / name;
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder()
    {
        // The overload with an error code doesn't throw; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string operator/(std::string_view name) const { return (path / std::string(name)).string(); }
    void write(std::string_view name, std::string_view bytes) const
    {
        // Parent folders are made on the way, so "d/y" needs no separate step. Binary mode keeps
        // "\n" as one byte on Windows, and the temporary stream closes at the end of its
        // statement, so the bytes are in the file when write returns.
        fs::create_directories((path / std::string(name)).parent_path());
        std::ofstream(path / std::string(name), std::ios::binary) << bytes;
    }
    // Whether a symbolic link could be made (Windows may not allow it).
    bool link(std::string_view name, std::string_view target) const
    {
        // The target is stored as given, and a relative one resolves from the link's own folder:
        // "d/up" with target "../x" leads to the x at the top.
        std::error_code error;
        fs::create_symlink(std::string(target), path / std::string(name), error);
        return !error;
    }
};

// A minimal page start with pageMark near its front, followed by a version that completes the tag.
const std::string ourPage = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                            + std::string(pageMark) + "0.9.0\">\n";

TEST(FileIdentity, TellsOneFileUnderAnyName)
{
    // "copy" holds the same bytes as "x" but is another file, while "hard" is a second name for x
    // itself. Identity therefore can't be judged by content or by name.
    ScratchFolder folder;
    folder.write("x", "bytes");
    folder.write("copy", "bytes");
    folder.write("d/y", "");
    fs::create_hard_link(folder / "x", folder / "hard");
    // The chain stops at the first link that fails, and then the cases marked needsLinks are
    // skipped together.
    bool links = folder.link("soft", "x") && folder.link("softer", "soft") && folder.link("d/up", "../x");
    struct Case {
        std::string_view a, b;
        bool same;
        bool needsLinks;
    };
    const Case cases[] = {
        {"x", "x", true, false},          {"x", "./x", true, false},       {"x", "d/../x", true, false},
        {"x", "hard", true, false},       {"x", "soft", true, true},       {"x", "softer", true, true},
        {"hard", "d/up", true, true},     {"x", "copy", false, false},     {"x", "d/y", false, false},
        {"d", "d/.", true, false},        {"d", "x", false, false},
    };
    for (const Case& c : cases) {
        if (c.needsLinks && !links)
            continue;
        FileIdentity a, b;
        ASSERT_TRUE(fileIdentity(folder / c.a, a)) << c.a;
        ASSERT_TRUE(fileIdentity(folder / c.b, b)) << c.b;
        EXPECT_EQ(sameFile(a, b), c.same) << c.a << " and " << c.b;
    }
}

TEST(FileIdentity, NoneWhereNoFileIs)
{
    ScratchFolder folder;
    bool links = folder.link("dangling", "missing");
    // "missing/x" lacks even its folder, and "dangling" exists only as a link. ENOENT for the link
    // shows that fileIdentity follows it to the target.
    for (std::string_view name : {"missing", "missing/x", "dangling"}) {
        if (name == "dangling" && !links)
            continue;
        // Recognisable values go in, so the checks below can tell that a failed call leaves the
        // caller's identity untouched.
        FileIdentity identity{7, 9};
        // Cleared so that an ENOENT left by an earlier call can't satisfy the check.
        errno = 0;
        EXPECT_FALSE(fileIdentity(folder / name, identity)) << name;
        EXPECT_EQ(errno, ENOENT) << name;
        EXPECT_EQ(identity.volume, 7u);
        EXPECT_EQ(identity.file, 9u);
    }
}

TEST(PageMark, OnlyWithinTheFirstKilobyte)
{
    const std::string mark(pageMark);
    struct Case {
        std::string head;
        bool ours;
    };
    // The padding puts the mark's last byte exactly at pageMarkReach, which still counts; one more
    // space pushes that byte outside, which doesn't. A mark short of its last character is no
    // mark.
    const Case cases[] = {
        {ourPage, true},
        {mark, true},
        {std::string(pageMarkReach - mark.size(), ' ') + mark, true},
        {std::string(pageMarkReach - mark.size() + 1, ' ') + mark, false},
        {mark.substr(0, mark.size() - 1), false},
        {"<meta name=\"generator\" content=\"other 1.0\">", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holdsPageMark(c.head), c.ours) << c.head.size() << " bytes: " << c.head.substr(0, 80);
}

TEST(PageTarget, OnlyANewFileOrAPageOfOurs)
{
    ScratchFolder folder;
    folder.write("Def.txt", "SPRITES 0\n\n");
    folder.write("DefI.txt", "#walk 0.1\n");
    // The long tail shows that a page's size doesn't matter, only the mark near its start. In
    // late.html, 2000 spaces push the same mark too far back.
    folder.write("ours.html", ourPage + std::string(100000, 'x'));
    folder.write("late.html", std::string(2000, ' ') + ourPage);
    folder.write("notes.html", "<!DOCTYPE html>\n<title>notes</title>\n");
    folder.write("empty.html", "");
    folder.write("folder/x", "");
    fs::create_hard_link(folder / "Def.txt", folder / "hard.html");
    // "sub" leads to the scratch folder itself, so "sub/Def.txt" is the definition under another
    // path.
    bool links = folder.link("soft.html", "Def.txt") && folder.link("to-ours.html", "ours.html")
                 && folder.link("dangling.html", "missing/x.html") && folder.link("sub", ".");
    const std::string definition = folder / "Def.txt";
    struct Case {
        std::string_view page;
        std::string_view refusal;   // after the page's quoted path; empty: it may be written
        bool needsLinks;
    };
    // The definition is refused under its own name, a path with dots, a hard link and symbolic
    // links. "dangling.html" is accepted because no file stands at its target, and "empty.html" is
    // refused because an empty file holds no mark.
    const Case cases[] = {
        {"new.html", "", false},
        {"ours.html", "", false},
        {"to-ours.html", "", true},
        {"dangling.html", "", true},
        {"folder", "", false},
        {"Def.txt", " would replace the definition file", false},
        {"folder/../Def.txt", " would replace the definition file", false},
        {"hard.html", " would replace the definition file", false},
        {"soft.html", " would replace the definition file", true},
        {"sub/Def.txt", " would replace the definition file", true},
        {"DefI.txt", ": it is not a page that animpreview wrote", false},
        {"late.html", ": it is not a page that animpreview wrote", false},
        {"notes.html", ": it is not a page that animpreview wrote", false},
        {"empty.html", ": it is not a page that animpreview wrote", false},
    };
    for (const Case& c : cases) {
        if (c.needsLinks && !links)
            continue;
        std::string page = folder / c.page;
        std::string expected;
        // The first two characters choose the wording: " w" begins " would replace", which follows
        // "the page" and the path, while a refusal starting with ":" follows "cannot write" and
        // the path.
        if (c.refusal.substr(0, 2) == " w")
            expected = "the page \"" + page + "\"" + std::string(c.refusal);
        else if (!c.refusal.empty())
            expected = "cannot write \"" + page + "\"" + std::string(c.refusal);
        EXPECT_EQ(pageTargetProblem(page, definition), expected) << c.page;
    }
}

} // namespace
