/*
 * Follows the numbered names of one animation as a run and, where a name with another prefix or
 * suffix starts a new run, decides whether a header was probably left out there. The caller resets
 * the state at each animation, then gives the names in list order. The costlier question of which
 * animations list a name is answered by a second walk of the whole list, made at most once per
 * check and kept across animations.
 */
#include "missing_header_check.h"

#include "printable_text.h"
#include "source_cursor.h"


namespace {

// Whether the number `next` is one more than `last`, both decimal digits
// written alike (a carry out of the first digit widens by one).
bool followsByOne(std::string_view last, std::string_view next)
{
    // After the loop, `i` counts the digits before the trailing nines. For "099" it is 1: the next
    // number must keep what stands before that digit, raise it by one and end in zeros, giving
    // "100". For "99" it is 0, and only "100" follows.
    std::size_t i = last.size();
    while (i > 0 && last[i - 1] == '9')
        --i;
    if (i == 0)
        return next.size() == last.size() + 1 && next[0] == '1'
               && next.find_first_not_of('0', 1) == std::string_view::npos;
    return next.size() == last.size() && next.compare(0, i - 1, last, 0, i - 1) == 0 && next[i - 1] == last[i - 1] + 1
           && next.find_first_not_of('0', i) == std::string_view::npos;
}

// Whether the frame name after `frame` in `text` has the prefix and suffix
// of `cut` and the number after its.
bool carriedOnByOne(std::string_view text, const FrameToken& frame, const NumberedName& cut)
{
    // Reading resumes after the token as typed: `frame.name` may be shorter, being cut at a NUL
    // byte.
    SourceCursor cursor{text, frame.offset + frame.text.size(), false};
    SourceToken next;
    if (!nextToken(cursor, next) || next.kind != TokenKind::frameName)
        return false;
    const NumberedName after = cutNumberedName(next.name);
    if (after.digits.empty() || after.prefix != cut.prefix || after.suffix != cut.suffix)
        return false;
    return followsByOne(cut.digits, after.digits);
}

// The walk that records which animation lists each frame name.
struct ListedBy {
    std::unordered_map<std::string_view, std::size_t>& listedBy;
    std::size_t headers = 0;

    RunVisit run(const NameRun&) { return headers > 0 ? RunVisit::names : RunVisit::skip; }
    void header(const SourceToken&, const SourceToken*) { ++headers; }
    void frameName(const FrameToken& token)
    {
        // The first animation to list a name is kept; a repeat within it changes nothing, while
        // another animation turns the entry into `sharedAnimation`. That equals no animation's
        // number, so such a name counts as listed elsewhere for each of them.
        auto [entry, isNew] = listedBy.try_emplace(token.name, headers - 1);
        if (!isNew && entry->second != headers - 1)
            entry->second = MissingHeaderCheck::sharedAnimation;
    }
};

// Whether an animation other than number `animation` lists `name`.
bool listedElsewhere(MissingHeaderCheck& check, std::string_view text, std::string_view name, std::size_t animation)
{
    // The map is not rebuilt once made, so a check must be given the same `text` throughout.
    if (!check.listed) {
        SourceCursor cursor = startSourceList(text);
        ListedBy walk{check.listedBy};
        walkSourceList(cursor, walk);
        check.listed = true;
    }
    auto found = check.listedBy.find(name);
    return found != check.listedBy.end() && found->second != animation;
}

} // namespace

// Resetting the count is enough, as the other run fields are read only when it is above 0.
void startMissingHeaderCheck(MissingHeaderCheck& check) { check.names = 0; }

void checkMissingHeader(MissingHeaderCheck& check, std::string_view text, const NumberedName& cut, bool likeTheLast,
                        const FrameToken& frame, std::size_t animation, std::string_view animationName,
                        FindingQueue& findings)
{
    if (cut.digits.empty()) {
        check.names = 0;
        return;
    }
    if (check.names > 0 && (likeTheLast || (cut.prefix == check.prefix && cut.suffix == check.suffix))) {
        check.byOne = check.byOne && followsByOne(check.lastDigits, cut.digits);
        check.lastDigits = cut.digits;
        ++check.names;
        return;
    }
    // The cheap tests come first, so the list is walked only for a likely slip. With fly_00 fly_01
    // hit_00 hit_01, at hit_00 two names step by one, "00" equals the first number, and hit_01
    // carries it on.
    const bool suspect = check.names >= 2 && check.byOne && cut.digits == check.firstDigits
                         && carriedOnByOne(text, frame, cut)
                         && !listedElsewhere(check, text, frame.name, animation)
                         && !listedElsewhere(check, text, check.firstName, animation);
    if (suspect)
        queueFinding(findings, makeFinding(CheckId::missingHeader, frame.offset,
                                           "frame " + quotedText(frame.name) + " begins a run of its own in animation "
                                               + quotedText(animationName) + ", numbered again from "
                                               + quotedText(check.firstName) + ": a header may be missing before it"));
    check.prefix = cut.prefix;
    check.suffix = cut.suffix;
    check.firstName = frame.name;
    check.firstDigits = check.lastDigits = cut.digits;
    check.names = 1;
    check.byOne = true;
}
