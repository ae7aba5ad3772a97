// Numbered frames pasted in text order: w_0 w_1 w_10 w_11 w_2 ... w_9, as a
// file manager sorts them, where the numbers were meant. Each such run of
// an animation is one finding, which carries the fix that puts the run's
// names in numeric order.
#pragma once

#include "finding_queue.h"
#include "numbered_name.h"
#include "source_walk.h"

#include <cstddef>
#include <string_view>

// The check through one animation's frame names, given one at a time. A run
// is the names, one after another, that differ only in a decimal number
// (their last run of digits) between the same prefix and suffix and ascend
// as text; one of at least three names is in text order when a name of it
// is below its predecessor as a number. Numeric order, reverse order,
// ping-pong and zero-padded numbers are no slip.
struct TextOrderCheck {
    NumberedName last{};       // the name given last
    std::size_t runLength = 0; // the names of the run that `last` ends
    std::size_t runBegin = 0;  // where that run's first name stands
    bool told = false;         // that run's finding is queued
    std::size_t toldUntil = 0; // the names before this offset are of a run already read whole
};

// Takes the animation's next frame name, `frame`, of the run of names
// `names` of the list `text`, in animation `animation` (a fresh check for
// each animation). At the first name of a run that is below its predecessor,
// when the run holds three names or more, queues the run's finding in
// `findings`: at that name, "frames of animation "A" are in text order, not
// numeric order: "w_2" comes after "w_11"". When the queue's findings carry
// their fixes, the run is read on to its end now, and the finding carries
// the fix of the run: its names put in numeric order in the places of its
// names, the blanks between kept; none when a name of it holds a NUL byte.
// The other names of a run told of give nothing more.
void checkTextOrder(TextOrderCheck& check, std::string_view text, const NameRun& names, std::string_view animation,
                    const FrameToken& frame, FindingQueue& findings);
