#include "unlisted_frames.h"

#include "frame_name_path.h"
#include "gap_in_run.h"
#include "list_checks.h"
#include "numbered_name.h"
#include "printable_text.h"
#include "source_walk.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace {

// A numbered file of a folder, its name cut around its number.
struct DiskFrame {
    std::string name;
    std::size_t digitsBegin = 0;
    std::size_t digitsEnd = 0;
    bool named = false;   // the list names it, as its folder part is typed
    bool chained = false; // a run was carried on through it
    std::string_view prefix() const { return std::string_view(name).substr(0, digitsBegin); }
    std::string_view digits() const { return std::string_view(name).substr(digitsBegin, digitsEnd - digitsBegin); }
    std::string_view suffix() const { return std::string_view(name).substr(digitsEnd); }
};

// By prefix and suffix, then by number.
bool diskOrder(const DiskFrame& a, const DiskFrame& b)
{
    if (int c = a.prefix().compare(b.prefix()); c != 0)
        return c < 0;
    if (int c = a.suffix().compare(b.suffix()); c != 0)
        return c < 0;
    if (int c = compareNumbers(a.digits(), b.digits()); c != 0)
        return c < 0;
    return a.digits() < b.digits();
}

// The numbered files of one folder, in diskOrder, and which of them a run
// has taken already: each file is taken once, by the first run it belongs
// to, so that the search is bounded by the files.
struct FolderFrames {
    std::vector<DiskFrame> files;
    std::vector<std::size_t> untaken; // untaken[i]: a file from i on that is not taken, or leads to one
};

// The first file from `i` on that no run has taken; files.size() when none is.
std::size_t firstUntaken(FolderFrames& folder, std::size_t i)
{
    std::size_t found = i;
    while (folder.untaken[found] != found)
        found = folder.untaken[found];
    while (folder.untaken[i] != found) {
        std::size_t next = folder.untaken[i];
        folder.untaken[i] = found;
        i = next;
    }
    return found;
}

void take(FolderFrames& folder, std::size_t i) { folder.untaken[i] = i + 1; }

bool isPathSeparator(char c) { return c == '/' || c == std::filesystem::path::preferred_separator; }

// Lists the regular files of `folder` whose names hold a number.
FolderFrames listFolder(const std::filesystem::path& folder)
{
    std::vector<DiskFrame> frames;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), last; !error && it != last; it.increment(error)) {
        std::error_code notRegular;
        if (!it->is_regular_file(notRegular))
            continue;
        std::optional<std::string> named = frameNameOfPath(it->path().filename());
        if (!named)
            continue;
        std::string name = std::move(*named);
        NumberedName cut = cutNumberedName(name);
        if (cut.digits.empty())
            continue;
        std::size_t begin = cut.prefix.size(), end = begin + cut.digits.size();
        frames.push_back({std::move(name), begin, end});
    }
    std::sort(frames.begin(), frames.end(), diskOrder);
    FolderFrames listed{std::move(frames), {}};
    listed.untaken.resize(listed.files.size() + 1);
    for (std::size_t i = 0; i < listed.untaken.size(); ++i)
        listed.untaken[i] = i;
    return listed;
}

// Whether `digits` are written as the run writes its numbers: zero-padded
// to `width`, or without padding when `width` is 0.
bool writtenAlike(std::string_view digits, std::size_t width)
{
    if (width > 0)
        return digits.size() == width || (digits.size() > width && digits[0] != '0');
    return digits.size() == 1 || digits[0] != '0';
}

// A file of a run's folder that the run leaves out, and where it belongs.
struct LeftOut {
    std::size_t file = 0;  // its index among the folder's files
    std::size_t place = 0; // the frame name before which it belongs
};

// A file left out of a run that no animation names.
struct Candidate {
    std::string name;      // as the list would name it
    std::size_t digitsBegin = 0, digitsSize = 0; // where its number stands in `name`
    std::size_t place = 0;
    std::size_t run = 0;   // the run it belongs to, counted from 0
    std::string_view digits() const { return std::string_view(name).substr(digitsBegin, digitsSize); }
};

// The run of numbered frame names being read.
struct RunScan {
    bool open = false;
    std::size_t animation = 0;
    std::string_view prefix, suffix;     // of the names as listed, the folder part in the prefix
    FolderFrames* folder = nullptr;      // the run's folder
    std::size_t familyBegin = 0;         // its files with the same prefix and suffix as the run's names
    std::size_t familyEnd = 0;
    std::string_view last;               // the last name's number, and the name
    std::string_view lastName;
    std::string_view highest;            // the highest number, and where its first name stands
    std::size_t highestPlace = 0;
    std::size_t paddedWidth = 0;         // the width of the run's zero-padded numbers; 0 when none is
    std::vector<LeftOut> leftOut;
    RunGaps gaps;                        // the numbers it steps over that no file holds
};

// What is known of the list's runs so far.
struct UnlistedSearch {
    std::filesystem::path folder;
    std::unordered_map<std::string, FolderFrames> folders; // by the folder part of the names, as typed
    RunScan run;
    std::size_t runs = 0;
    std::vector<Candidate> candidates;
    std::vector<SkippedNumber> skipped; // of the runs that step by one
};

// The frame name `name` cut around its number, when its file name holds one.
bool cutFrameName(std::string_view name, NumberedName& cut)
{
    cut = cutNumberedName(name);
    return !cut.digits.empty() && std::none_of(cut.suffix.begin(), cut.suffix.end(), isPathSeparator);
}

// The files of `cut`'s folder (listed the first time it is met), and where
// the folder part of its prefix ends.
FolderFrames& folderOf(UnlistedSearch& search, const NumberedName& cut, std::size_t& folderEnd)
{
    folderEnd = cut.prefix.size();
    while (folderEnd > 0 && !isPathSeparator(cut.prefix[folderEnd - 1]))
        --folderEnd;
    std::string folderPart(cut.prefix.substr(0, folderEnd));
    auto [entry, isNew] = search.folders.try_emplace(folderPart);
    if (isNew) {
        std::filesystem::path folder = search.folder / pathOfFrameName(folderPart);
        entry->second = listFolder(folder.empty() ? std::filesystem::path(".") : folder);
    }
    return entry->second;
}

// The files of `folder` of the same prefix and suffix as `cut`, whose folder part ends at `folderEnd`.
std::pair<std::size_t, std::size_t> familyOf(const FolderFrames& folder, const NumberedName& cut, std::size_t folderEnd)
{
    DiskFrame key{std::string(cut.prefix.substr(folderEnd)) + std::string(cut.suffix), cut.prefix.size() - folderEnd,
                  cut.prefix.size() - folderEnd};
    auto sameFamily = [](const DiskFrame& a, const DiskFrame& b) {
        return a.prefix() != b.prefix() ? a.prefix() < b.prefix() : a.suffix() < b.suffix();
    };
    auto [begin, end] = std::equal_range(folder.files.begin(), folder.files.end(), key, sameFamily);
    return {static_cast<std::size_t>(begin - folder.files.begin()), static_cast<std::size_t>(end - folder.files.begin())};
}

// The first file of [begin, end) of `files` whose number is not below (or,
// with `after`, is above) `digits`.
std::size_t numberFrom(const std::vector<DiskFrame>& files, std::size_t begin, std::size_t end, std::string_view digits,
                       bool after)
{
    std::size_t low = begin, high = end;
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        int c = compareNumbers(files[middle].digits(), digits);
        if (c < 0 || (after && c == 0))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::size_t fileFrom(const RunScan& run, std::string_view digits, bool after)
{
    return numberFrom(run.folder->files, run.familyBegin, run.familyEnd, digits, after);
}

// Whether a file of the run's family holds the number `digits`, however padded.
bool numberDrawn(const RunScan& run, std::string_view digits)
{
    std::size_t i = fileFrom(run, digits, false);
    return i < run.familyEnd && compareNumbers(run.folder->files[i].digits(), digits) == 0;
}

// Marks the file the frame name `name` names, when it is a numbered file of its folder.
void markNamed(UnlistedSearch& search, std::string_view name)
{
    NumberedName cut;
    if (!cutFrameName(name, cut))
        return;
    std::size_t folderEnd = 0;
    FolderFrames& folder = folderOf(search, cut, folderEnd);
    auto [begin, end] = familyOf(folder, cut, folderEnd);
    for (std::size_t i = numberFrom(folder.files, begin, end, cut.digits, false);
         i < end && compareNumbers(folder.files[i].digits(), cut.digits) == 0; ++i)
        if (folder.files[i].digits() == cut.digits)
            folder.files[i].named = true;
}

// Ends the run being read: the files that carry it on past its highest
// number, one by one up to one the list names, join those left out between
// its names, and each file written as the run writes its numbers becomes a
// candidate, at the first place it belongs. The numbers it steps over are
// kept when it steps by one elsewhere.
void closeRun(UnlistedSearch& search)
{
    RunScan& run = search.run;
    if (!run.open)
        return;
    run.open = false;
    if (run.gaps.stepsByOne)
        for (SkippedNumber& gap : run.gaps.skipped)
            search.skipped.push_back(std::move(gap));
    run.gaps = {};
    if (run.familyBegin == run.familyEnd)
        return;
    std::vector<DiskFrame>& files = run.folder->files;
    std::string expected = nextNumber(run.highest);
    for (std::size_t i = fileFrom(run, run.highest, true); i < run.familyEnd; ++i) {
        if (!writtenAlike(files[i].digits(), run.paddedWidth))
            continue;
        int c = compareNumbers(files[i].digits(), expected);
        if (c > 0 || files[i].named || files[i].chained)
            break;
        if (c == 0) {
            files[i].chained = true;
            if (firstUntaken(*run.folder, i) == i) {
                take(*run.folder, i);
                run.leftOut.push_back({i, run.highestPlace});
            }
            expected = nextNumber(expected);
        }
    }
    std::erase_if(run.leftOut, [&](const LeftOut& file) { return !writtenAlike(files[file.file].digits(), run.paddedWidth); });
    std::sort(run.leftOut.begin(), run.leftOut.end(), [](const LeftOut& a, const LeftOut& b) {
        return a.file != b.file ? a.file < b.file : a.place < b.place;
    });
    std::size_t previous = run.familyEnd;
    for (const LeftOut& file : run.leftOut) {
        if (file.file == previous)
            continue;
        std::string_view digits = files[file.file].digits();
        search.candidates.push_back({std::string(run.prefix) + std::string(digits) + std::string(run.suffix),
                                     run.prefix.size(), digits.size(), file.place, search.runs});
        previous = file.file;
    }
    run.leftOut.clear();
    ++search.runs;
}

// Starts a run with `frame`, cut as `cut`, and finds the files of its
// folder of the same prefix and suffix.
void openRun(UnlistedSearch& search, const ListedFrame& frame, const NumberedName& cut)
{
    RunScan& run = search.run;
    std::size_t folderEnd = 0;
    FolderFrames& folder = folderOf(search, cut, folderEnd);
    auto [begin, end] = familyOf(folder, cut, folderEnd);
    run.open = true;
    run.animation = frame.animation;
    run.prefix = cut.prefix;
    run.suffix = cut.suffix;
    run.folder = &folder;
    run.familyBegin = begin;
    run.familyEnd = end;
    run.last = run.highest = cut.digits;
    run.lastName = frame.name;
    run.highestPlace = frame.offset;
    run.paddedWidth = 0;
}

// Takes a step of the run from its last name to `frame`, numbered `digits`:
// the files between are left out of it, before `frame`, unless a run took
// them before; a number stepped over alone that no file holds, between
// two numbers that files hold, is kept.
void takeStep(RunScan& run, const ListedFrame& frame, std::string_view digits)
{
    int c = compareNumbers(run.last, digits);
    if (c == 0)
        return;
    std::string_view low = c < 0 ? run.last : digits, high = c < 0 ? digits : run.last;
    const std::string between = steppedOver(run.gaps, low, high);
    if (run.familyBegin == run.familyEnd)
        return;
    for (std::size_t i = firstUntaken(*run.folder, fileFrom(run, low, true)), end = fileFrom(run, high, false); i < end;
         i = firstUntaken(*run.folder, i + 1)) {
        take(*run.folder, i);
        if (!run.folder->files[i].named)
            run.leftOut.push_back({i, frame.offset});
    }
    if (!between.empty() && !numberDrawn(run, between) && numberDrawn(run, low) && numberDrawn(run, high))
        run.gaps.skipped.push_back({std::string(run.prefix) + between + std::string(run.suffix), frame.offset,
                                    run.lastName, frame.name});
}

// Takes the list's next frame name: it carries on the run being read, or
// ends it and starts another (none for a name whose file name holds no
// number).
void takeFrame(UnlistedSearch& search, const ListedFrame& frame)
{
    NumberedName cut;
    bool numbered = cutFrameName(frame.name, cut);
    RunScan& run = search.run;
    if (!numbered || !run.open || run.animation != frame.animation || run.prefix != cut.prefix
        || run.suffix != cut.suffix) {
        closeRun(search);
        if (!numbered)
            return;
        openRun(search, frame, cut);
    } else {
        takeStep(run, frame, cut.digits);
        if (compareNumbers(cut.digits, run.highest) > 0) {
            run.highest = cut.digits;
            run.highestPlace = frame.offset;
        }
        run.last = cut.digits;
        run.lastName = frame.name;
    }
    if (run.paddedWidth == 0 && cut.digits.size() > 1 && cut.digits[0] == '0')
        run.paddedWidth = cut.digits.size();
}

// "frame "A" is" or "frames "A" to "C", "E" and "G" to "H" are", the
// candidates [begin, end) of one run.
std::string namesOf(const std::vector<Candidate>& left, std::size_t begin, std::size_t end)
{
    std::vector<std::string> groups;
    for (std::size_t i = begin; i < end;) {
        std::size_t last = i;
        while (last + 1 < end && nextNumber(left[last].digits()) == left[last + 1].digits())
            ++last;
        groups.push_back(last == i ? quotedText(left[i].name)
                                   : quotedText(left[i].name) + " to " + quotedText(left[last].name));
        i = last + 1;
    }
    std::string names;
    for (std::size_t g = 0; g < groups.size(); ++g)
        names += (g == 0 ? "" : g + 1 == groups.size() ? " and " : ", ") + groups[g];
    return (end - begin == 1 ? "frame " : "frames ") + names + (end - begin == 1 ? " is" : " are");
}

// The walk of a list that gives `onFrame` each frame name after the first
// header, with the animation it belongs to.
template <class OnFrame>
struct ListedFrames {
    OnFrame onFrame;
    std::size_t headers = 0;

    RunVisit run(const NameRun&) { return headers > 0 ? RunVisit::names : RunVisit::skip; }
    void frameName(const FrameToken& token) { onFrame(ListedFrame{token.name, token.offset, headers - 1}); }
    void header(const SourceToken&, const SourceToken*) { ++headers; }
};

template <class OnFrame>
void forEachFrame(std::string_view text, OnFrame onFrame)
{
    SourceCursor cursor = startSourceList(text);
    ListedFrames<OnFrame> frames{onFrame};
    walkSourceList(cursor, frames);
}

} // namespace

UnlistedFrames findUnlistedFrames(std::string_view text, const std::filesystem::path& folder,
                                  const UnusedFrames& unused)
{
    UnlistedSearch search{folder, {}, {}, 0, {}, {}};
    forEachFrame(text, [&](const ListedFrame& frame) { markNamed(search, frame.name); });
    forEachFrame(text, [&](const ListedFrame& frame) { takeFrame(search, frame); });
    closeRun(search);
    search.folders.clear();
    UnlistedFrames unlisted;
    if (!search.skipped.empty())
        findGapsInRuns(search.skipped, text, unlisted.findings);

    std::vector<Candidate>& left = search.candidates;
    left.erase(std::remove_if(left.begin(), left.end(),
                              [&](const Candidate& candidate) { return unusedOnPurpose(unused, candidate.name); }),
               left.end());
    for (std::size_t begin = 0; begin < left.size();) {
        std::size_t end = begin;
        std::size_t place = left[begin].place;
        while (end < left.size() && left[end].run == left[begin].run)
            place = std::min(place, left[end++].place);
        unlisted.findings.push_back(
            makeFinding(CheckId::unlistedFrames, place, namesOf(left, begin, end) + " drawn but not listed"));
        begin = end;
    }
    std::stable_sort(unlisted.findings.begin(), unlisted.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return unlisted;
}

void checkUnlistedFrames(UnlistedFrames& unlisted, const ListedFrame& frame, FindingQueue& findings)
{
    const std::size_t offset = frame.offset;
    while (unlisted.next < unlisted.findings.size() && unlisted.findings[unlisted.next].offset <= offset) {
        Finding& finding = unlisted.findings[unlisted.next++];
        if (finding.offset == offset)
            queueFinding(findings, std::move(finding));
    }
}
