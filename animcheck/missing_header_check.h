// A header left out between two animations: inside one animation, frames
// of a second name that are numbered again from the first name's first
// number (fly_00 to fly_09, then hit_00 to hit_09).
#pragma once

#include "finding_queue.h"
#include "numbered_name.h"
#include "source_walk.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

// The check through the frame names of a list, given one at a time.
struct MissingHeaderCheck {
    std::string_view prefix, suffix; // the name shared by the animation's last names
    std::string_view firstName;      // the first of them, and its number
    std::string_view firstDigits;
    std::string_view lastDigits;     // the number of the last of them
    std::size_t names = 0;           // how many; 0 after a header or a name with no number
    bool byOne = false;              // each of them is numbered one more than the one before
    // Each frame name of the list, and the one animation that lists it
    // (sharedAnimation when several do); made when first needed.
    std::unordered_map<std::string_view, std::size_t> listedBy{};
    bool listed = false;
    static constexpr std::size_t sharedAnimation = static_cast<std::size_t>(-1);
};

// Starts the check of the next animation's names.
void startMissingHeaderCheck(MissingHeaderCheck& check);

// Takes `frame`, the next frame name of animation number `animation`
// (counted from 0), named `animationName`, of the list `text`, cut as
// `cut`; `likeTheLast` tells, when the caller knows it, that `cut` has the
// prefix and suffix of the name before it. At the first name of a second name within the animation, when the
// names before it are two or more of one name, its number is the first of
// those names', the name after it carries it on by one and neither its
// first name nor the first of those is listed by another animation, queues
// in `findings` at that name: "frame "hit_00" begins a run of its own in
// animation "fly", numbered again from "fly_00": a header may be missing
// before it". The names before must each be numbered one more than the one
// before, and the second name's number written as the first one's: a
// ping-pong, a hold or one name throughout is no finding.
void checkMissingHeader(MissingHeaderCheck& check, std::string_view text, const NumberedName& cut, bool likeTheLast,
                        const FrameToken& frame, std::size_t animation, std::string_view animationName,
                        FindingQueue& findings);
