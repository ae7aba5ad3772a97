#include "unlisted_frames.h"

#include "frame_name_path.h"
#include "list_checks.h"
#include "numbered_name.h"
#include "printable_text.h"
#include "source_walk.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>

namespace {

// A numbered file of a folder, its name cut around its number.
struct DiskFrame {
    std::string name;
    std::size_t digitsBegin = 0;
    std::size_t digitsEnd = 0;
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

// The numbered files of one folder, in diskOrder.
using FolderFrames = std::vector<DiskFrame>;

bool isPathSeparator(char c) { return c == '/' || c == std::filesystem::path::preferred_separator; }

// Lists the regular files of `folder` whose names hold a number.
FolderFrames listFolder(const std::filesystem::path& folder)
{
    FolderFrames frames;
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
    return frames;
}

// Whether `digits` are written as the run writes its numbers: zero-padded
// to `width`, or without padding when `width` is 0.
bool writtenAlike(std::string_view digits, std::size_t width)
{
    if (width > 0)
        return digits.size() == width || (digits.size() > width && digits[0] != '0');
    return digits.size() == 1 || digits[0] != '0';
}

// The number after `digits`, in decimal.
std::string nextNumber(std::string_view digits)
{
    std::string next(digits);
    std::size_t end = next.size();
    countUp(next, 0, end);
    return next;
}

// A file of a run's folder that the run leaves out, and where it belongs.
struct LeftOut {
    std::size_t file = 0;  // its index among the folder's files
    std::size_t place = 0; // the frame name before which it belongs
};

// A file left out of a run, and whether the list names it elsewhere.
struct Candidate {
    std::string name;      // as the list would name it
    std::size_t digitsBegin = 0, digitsSize = 0; // where its number stands in `name`
    std::size_t place = 0;
    std::size_t run = 0;   // the run it belongs to, counted from 0
    bool named = false;
    std::string_view digits() const { return std::string_view(name).substr(digitsBegin, digitsSize); }
};

// The run of numbered frame names being read.
struct RunScan {
    bool open = false;
    std::size_t animation = 0;
    std::string_view prefix, suffix;     // of the names as listed, the folder part in the prefix
    const FolderFrames* files = nullptr; // the run's folder
    std::size_t familyBegin = 0;         // its files with the same prefix and suffix as the run's names
    std::size_t familyEnd = 0;
    std::string_view last;               // the last name's number
    std::string_view highest;            // the highest number, and where its first name stands
    std::size_t highestPlace = 0;
    std::size_t paddedWidth = 0;         // the width of the run's zero-padded numbers; 0 when none is
    std::vector<LeftOut> leftOut;
};

// What is known of the list's runs so far.
struct UnlistedSearch {
    std::filesystem::path folder;
    std::unordered_map<std::string, FolderFrames> folders; // by the folder part of the names, as typed
    RunScan run;
    std::size_t runs = 0;
    std::vector<Candidate> candidates;
};

// The first file of the run's family whose number is not below (or, with
// `after`, is above) `digits`.
std::size_t fileFrom(const RunScan& run, std::string_view digits, bool after)
{
    const FolderFrames& files = *run.files;
    std::size_t low = run.familyBegin, high = run.familyEnd;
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

// Ends the run being read: the files that carry it on past its highest
// number, one by one, join those left out between its names, and each file
// written as the run writes its numbers becomes a candidate, at the first
// place it belongs.
void closeRun(UnlistedSearch& search)
{
    RunScan& run = search.run;
    if (!run.open)
        return;
    run.open = false;
    if (run.familyBegin == run.familyEnd)
        return;
    const FolderFrames& files = *run.files;
    std::string expected = nextNumber(run.highest);
    for (std::size_t i = fileFrom(run, run.highest, true); i < run.familyEnd; ++i) {
        if (!writtenAlike(files[i].digits(), run.paddedWidth))
            continue;
        int c = compareNumbers(files[i].digits(), expected);
        if (c > 0)
            break;
        if (c == 0) {
            run.leftOut.push_back({i, run.highestPlace});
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
                                     run.prefix.size(), digits.size(), file.place, search.runs, false});
        previous = file.file;
    }
    run.leftOut.clear();
    ++search.runs;
}

// Starts a run with `frame`, cut as `cut`, and finds the files of its
// folder (listed the first time the folder is met) of the same prefix and
// suffix.
void openRun(UnlistedSearch& search, const ListedFrame& frame, const NumberedName& cut)
{
    RunScan& run = search.run;
    std::size_t folderEnd = cut.prefix.size();
    while (folderEnd > 0 && !isPathSeparator(cut.prefix[folderEnd - 1]))
        --folderEnd;
    std::string folderPart(cut.prefix.substr(0, folderEnd));
    auto [entry, isNew] = search.folders.try_emplace(folderPart);
    if (isNew) {
        std::filesystem::path folder = search.folder / pathOfFrameName(folderPart);
        entry->second = listFolder(folder.empty() ? std::filesystem::path(".") : folder);
    }
    const FolderFrames& files = entry->second;
    DiskFrame key{std::string(cut.prefix.substr(folderEnd)) + std::string(cut.suffix), cut.prefix.size() - folderEnd,
                  cut.prefix.size() - folderEnd};
    auto sameFamily = [](const DiskFrame& a, const DiskFrame& b) {
        return a.prefix() != b.prefix() ? a.prefix() < b.prefix() : a.suffix() < b.suffix();
    };
    auto [begin, end] = std::equal_range(files.begin(), files.end(), key, sameFamily);
    run.open = true;
    run.animation = frame.animation;
    run.prefix = cut.prefix;
    run.suffix = cut.suffix;
    run.files = &files;
    run.familyBegin = static_cast<std::size_t>(begin - files.begin());
    run.familyEnd = static_cast<std::size_t>(end - files.begin());
    run.last = run.highest = cut.digits;
    run.highestPlace = frame.offset;
    run.paddedWidth = 0;
}

// Takes the list's next frame name: it carries on the run being read, or
// ends it and starts another (none for a name whose file name holds no
// number). The files whose numbers lie between two neighbours of a run are
// left out of it, before the second.
void takeFrame(UnlistedSearch& search, const ListedFrame& frame)
{
    NumberedName cut = cutNumberedName(frame.name);
    bool numbered = !cut.digits.empty()
                    && std::none_of(cut.suffix.begin(), cut.suffix.end(), isPathSeparator);
    RunScan& run = search.run;
    if (!numbered || !run.open || run.animation != frame.animation || run.prefix != cut.prefix
        || run.suffix != cut.suffix) {
        closeRun(search);
        if (!numbered)
            return;
        openRun(search, frame, cut);
    } else {
        int c = compareNumbers(run.last, cut.digits);
        std::string_view low = c < 0 ? run.last : cut.digits, high = c < 0 ? cut.digits : run.last;
        if (c != 0 && run.familyBegin < run.familyEnd)
            for (std::size_t i = fileFrom(run, low, true), end = fileFrom(run, high, false); i < end; ++i)
                run.leftOut.push_back({i, frame.offset});
        if (compareNumbers(cut.digits, run.highest) > 0) {
            run.highest = cut.digits;
            run.highestPlace = frame.offset;
        }
        run.last = cut.digits;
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

UnlistedFrames findUnlistedFrames(std::string_view text, const std::filesystem::path& folder)
{
    UnlistedSearch search{folder, {}, {}, 0, {}};
    forEachFrame(text, [&](const ListedFrame& frame) { takeFrame(search, frame); });
    closeRun(search);
    search.folders.clear();
    UnlistedFrames unlisted;
    if (search.candidates.empty())
        return unlisted;

    std::unordered_map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < search.candidates.size(); ++i)
        byName[search.candidates[i].name].push_back(i);
    forEachFrame(text, [&](const ListedFrame& frame) {
        auto found = byName.find(frame.name);
        if (found == byName.end())
            return;
        for (std::size_t i : found->second)
            search.candidates[i].named = true;
        byName.erase(found);
    });
    byName.clear();

    std::vector<Candidate> left;
    for (Candidate& candidate : search.candidates)
        if (!candidate.named)
            left.push_back(std::move(candidate));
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
