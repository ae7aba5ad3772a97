// Each check of the files beside a list, on its own table: a list and the
// files of its folder in, the check's findings out.
#include "check_findings.h"
#include "frame_files.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// A case of a check of the files: the list, the files of its folder (by
// name, a name ending in '/' a folder), and the check's findings.
struct FilesCase {
    const char* what;
    // Positions in the expected findings are counted in this text, so a change to a name moves the
    // columns of those after it.
    std::string list;
    // The map sorts its names, so "art/" comes before "art/x.gif" and the folder exists by the
    // time the file is written into it.
    std::map<std::string, std::string> files;
    // Each finding is told as LINE:COLUMN MESSAGE, both counted from 1.
    std::vector<std::string> findings;
};

// A GIF header telling the size `width` x `height` (below 256 each).
std::string gif(char width, char height) { return "GIF89a"s + width + '\0' + height + '\0' + "\0\0\0"s; }

// Runs one check over a table of cases. Each case gets a scratch folder of its own, so files left
// by one cannot hide or cause a finding in the next.
void expectFindings(CheckId check, const std::vector<FilesCase>& cases)
{
    for (const FilesCase& c : cases) {
        ScratchFolder folder("frame-checks");
        for (const auto& [name, bytes] : c.files) {
            if (name.back() == '/')
                std::filesystem::create_directories(folder.path / name);
            else
                std::ofstream(folder.path / name, std::ios::binary) << bytes;
        }
        EXPECT_EQ(findingsOf(c.list, check, &folder.path), c.findings) << checkName(check) << ": " << c.what;
    }
}

TEST(FrameChecks, MissingFile)
{
    // A name is reported at each place it is listed: in "#a 1 x y x" the two x stand at columns 6
    // and 10. A folder of the right name exists but does not count as a frame file.
    expectFindings(CheckId::missingFile, {
        {"missing", "#a 1 x.png", {}, {"1:6 frame file \"x.png\" does not exist"}},
        {"a folder", "#a 1 sub", {{"sub/", ""}}, {"1:6 frame file \"sub\" is a folder, not a file"}},
        {"each time it is listed", "#a 1 x y x", {{"y", ""}},
         {"1:6 frame file \"x\" does not exist", "1:10 frame file \"x\" does not exist"}},
        {"in a subfolder", "#a 1\nart/x.gif\n", {{"art/", ""}, {"art/x.gif", gif(1, 1)}}, {}},
        {"not looked at in a list saved as UTF-16", "\xff\xfe#\0a\0 \0""1\0 \0x\0"s, {}, {}},
    });
}

TEST(FrameChecks, UnreadableImage)
{
    // The name's ending decides whether a file is read as an image, so text in b.txt is no finding
    // while text in b.png is. A file that is absent is left to the missing-file check.
    expectFindings(CheckId::unreadableImage, {
        {"no header", "#a 1 b.png c.gif", {{"b.png", "not an image"}, {"c.gif", gif(2, 2)}},
         {"1:6 frame file \"b.png\" is not a readable PNG image"}},
        {"a name of no image format", "#a 1 b.txt", {{"b.txt", "text"}}, {}},
        {"a missing file is not read", "#a 1 b.png", {}, {}},
    });
}

TEST(FrameChecks, FrameSize)
{
    // Sizes are compared with the first readable frame of the same animation, and only the first
    // that differs is told. In the first case f2 is told and f3 is not, though it differs too.
    // Animation b starts anew from f3, so there f1 is the odd one.
    expectFindings(CheckId::frameSize, {
        {"once an animation", "#a 1 f1.gif f2.gif f3.gif #b 1 f3.gif f1.gif",
         {{"f1.gif", gif(16, 20)}, {"f2.gif", gif(16, 8)}, {"f3.gif", gif(4, 4)}},
         {"1:13 frame \"f2.gif\" is 16x8; \"f1.gif\" is 16x20", "1:39 frame \"f1.gif\" is 16x20; \"f3.gif\" is 4x4"}},
        {"measured from the first readable frame", "#a 1 bad.gif f1.gif f2.gif",
         {{"bad.gif", "GIF"}, {"f1.gif", gif(3, 3)}, {"f2.gif", gif(3, 3)}}, {}},
    });
}

TEST(FrameChecks, UnlistedFrames)
{
    // A drawn file counts as unlisted only if no animation lists it and its number falls in a gap
    // of a run or carries the run on. In the first case 2 lies between 1 and 3, and 4 follows 3,
    // so one finding at w_3.png names both. Where several animations share a numbering, it is told
    // once: w_4 and w_5 are told at w_3.png in animation b, the highest listed, and not again for
    // a or c.
    expectFindings(CheckId::unlistedFrames, {
        {"a gap and a run carried on", "#a 1 w_1.png w_3.png",
         {{"w_1.png", ""}, {"w_2.png", ""}, {"w_3.png", ""}, {"w_4.png", ""}},
         {"1:14 frames \"w_2.png\" and \"w_4.png\" are drawn but not listed"}},
        {"listed by another animation", "#a 1 w_1.png w_3.png #b 1 w_2.png",
         {{"w_1.png", ""}, {"w_2.png", ""}, {"w_3.png", ""}}, {}},
        {"another name", "#a 1 w_1.png", {{"w_1.png", ""}, {"x_2.png", ""}}, {}},
        {"once for the animations that share the numbering, at the run it carries on",
         "#a 1 w_0.png w_1.png #b 1 w_2.png w_3.png #c 1 w_0.png",
         {{"w_0.png", ""}, {"w_1.png", ""}, {"w_2.png", ""}, {"w_3.png", ""}, {"w_4.png", ""}, {"w_5.png", ""}},
         {"1:35 frames \"w_4.png\" to \"w_5.png\" are drawn but not listed"}},
        {"once for a gap crossed again", "#a 1 w_0.png w_2.png w_0.png w_2.png #b 1 w_2.png w_0.png",
         {{"w_0.png", ""}, {"w_1.png", ""}, {"w_2.png", ""}}, {"1:14 frame \"w_1.png\" is drawn but not listed"}},
        {"at the first run it belongs to", "#a 1 w_1.png w_3.png\n#b 1 w_0.png w_3.png",
         {{"w_0.png", ""}, {"w_1.png", ""}, {"w_2.png", ""}, {"w_3.png", ""}},
         {"1:14 frame \"w_2.png\" is drawn but not listed"}},
    });
}

TEST(FrameChecks, GapInRun)
{
    // Number 3 is the one hole in this folder; the cases that share it differ only in their lists.
    const std::map<std::string, std::string> drawn{{"w_1.png", ""}, {"w_2.png", ""}, {"w_4.png", ""}, {"w_5.png", ""}};
    // A gap is a number passed over by a run that otherwise goes by ones: 5, 6, 8 lacks 7, while
    // 0, 2, 4, 6 goes by twos and lacks nothing. Going back from 4 to 2 crosses the same hole
    // again and is not told twice. A number that is drawn, or listed by another animation, is no
    // gap.
    expectFindings(CheckId::gapInRun, {
        {"a number neither listed nor drawn", "#walk 1 walk_0005.png walk_0006.png walk_0008.png",
         {{"walk_0005.png", ""}, {"walk_0006.png", ""}, {"walk_0008.png", ""}},
         {"1:37 frame \"walk_0007.png\" is neither listed nor drawn: the run goes from \"walk_0006.png\" to "
          "\"walk_0008.png\""}},
        {"once, going back and forth", "#a 1 w_1.png w_2.png w_4.png w_5.png w_4.png w_2.png", drawn,
         {"1:22 frame \"w_3.png\" is neither listed nor drawn: the run goes from \"w_2.png\" to \"w_4.png\""}},
        {"drawn: left to unlisted-frames", "#a 1 w_1.png w_2.png w_4.png",
         {{"w_1.png", ""}, {"w_2.png", ""}, {"w_3.png", ""}, {"w_4.png", ""}}, {}},
        {"listed by another animation", "#a 1 w_1.png w_2.png w_4.png #b 1 w_3.png", drawn, {}},
        {"a run on twos", "#a 1 w_0.png w_2.png w_4.png w_6.png",
         {{"w_0.png", ""}, {"w_2.png", ""}, {"w_4.png", ""}, {"w_6.png", ""}}, {}},
        {"holds and a ping-pong", "#a 1 w_1.png w_1.png w_2.png w_1.png #b 1 w_4.png w_5.png w_4.png", drawn, {}},
        {"a neighbour not drawn: left to missing-file", "#a 1 w_1.png w_2.png w_4.png", {{"w_1.png", ""}, {"w_2.png", ""}},
         {}},
        {"two apart in another numbering", "#a 1 w_1.png w_2.png x_4.png x_6.png", drawn, {}},
    });
}

TEST(FrameChecks, OutOfDate)
{
    const std::string list = "#a 1 x\n";
    // The finding concerns the whole of Def.txt, so it is placed at the start of the list. The
    // last list has a frame before its first header, which animdef refuses, so there is no new
    // text to compare the old one with.
    expectFindings(CheckId::outOfDate, {
        {"another Def.txt", list, {{"x", ""}, {"Def.txt", "ANIM a 1 1 1\n"}},
         {"1:1 Def.txt is out of date: animdef would now write it differently"}},
        {"no Def.txt", list, {{"x", ""}}, {}},
        {"not compared when animdef refuses the list", "x\n#a 1 x\n", {{"x", ""}, {"Def.txt", "old"}}, {}},
    });
}

TEST(FrameFiles, LooksEachNameUpOnceAndLetsThemGoPastTheBound)
{
    ScratchFolder folder("frame-files");
    FrameFiles files{folder.path};
    // Looked up before the file is written, so the answer "does not exist" is what gets
    // remembered.
    EXPECT_EQ(lookUpFrameFile(files, "a.gif").warning, "frame file \"a.gif\" does not exist");
    std::ofstream(folder.path / "a.gif", std::ios::binary) << gif(2, 3);
    EXPECT_FALSE(lookUpFrameFile(files, "a.gif").warning.empty()) << "remembered, not looked up again";
    std::vector<std::string> others;
    for (std::size_t i = 0; i < FrameFiles::mostRemembered; ++i)
        others.push_back(std::to_string(i) + ".png");
    // With a.gif already remembered, looking up as many other names as the bound allows makes one
    // too many. The size is taken after each lookup, so the peak shows that the bound is reached
    // and not passed, and a.gif is among those let go.
    std::size_t most = 0;
    for (const std::string& name : others) {
        lookUpFrameFile(files, name);
        most = std::max(most, files.known.size());
    }
    EXPECT_EQ(most, FrameFiles::mostRemembered);
    const FrameFile file = lookUpFrameFile(files, "a.gif");
    EXPECT_EQ(file.warning, "") << "let go, and looked up again";
    EXPECT_EQ(file.format, ImageFormat::gif);
    EXPECT_TRUE(file.size.readable);
    EXPECT_EQ(file.size.width, 2u);
    EXPECT_EQ(file.size.height, 3u);
}

// The store outlives the FrameFiles that use it. Both point to the same one, so the second gets
// the answer the first found.
TEST(FrameFiles, RememberedFilesOutliveTheListAndAreLookedUpAgainOnceLetGo)
{
    ScratchFolder folder("remembered-files");
    RememberedFrameFiles remembered;
    {
        std::string list = "a.gif";
        FrameFiles files{folder.path, {}, &remembered};
        EXPECT_EQ(lookUpFrameFile(files, list).warning, "frame file \"a.gif\" does not exist");
        // Overwrites the name in place with one of equal length. A store that kept only a view of
        // the caller's text would lose a.gif here.
        list = "zzzzz";
    }
    std::ofstream(folder.path / "a.gif", std::ios::binary) << gif(2, 3);
    FrameFiles later{folder.path, {}, &remembered};
    EXPECT_FALSE(lookUpFrameFile(later, "a.gif").warning.empty()) << "remembered by name, the list gone";
    // With a shared store the answers go there, and the object's own map stays empty.
    EXPECT_TRUE(later.known.empty());
    // Emptying the store by hand forces a new lookup, which now finds the file written above.
    remembered.known.clear();
    const FrameFile& file = lookUpFrameFile(later, "a.gif");
    EXPECT_EQ(file.warning, "") << "let go, and looked up again";
    EXPECT_EQ(file.size.width, 2u);
}

} // namespace
