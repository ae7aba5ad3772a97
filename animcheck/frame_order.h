// Numbered frames pasted in text order: w_0 w_1 w_10 w_11 w_2 ... w_9, as a
// file manager sorts them, where the numbers were meant.
#pragma once

#include <cstddef>
#include <string_view>

#include "numbered_name.h"

// The search through one animation's frame names, given one at a time, for
// the first place where they stop following their numbers although they
// follow text order: the first name whose number is below its predecessor's
// in a run of at least three names that differ only in a decimal number
// (their last run of digits) between the same prefix and suffix, that ascend
// as text but not as numbers. Numeric order, reverse order, ping-pong and
// zero-padded numbers give none.
struct TextOrderScan {
    NumberedName last{};        // the name given last
    std::size_t runLength = 0;  // the names of the run that `last` ends
    bool slipped = false;       // a name of that run is below its predecessor:
    std::string_view slip{};    // the first such name,
    std::string_view before{};  // the name before it
    std::size_t slipAt = 0;     // and where the slip stands, as given
    bool found = false;         // the run reached three names: the search is over
};

// Takes the animation's next frame name, `name`, which stands at `at`.
// Returns true once, when the slip is found (`slip`, `before` and `slipAt`
// then tell it); after that, every name is ignored.
bool scanTextOrder(TextOrderScan& scan, std::string_view name, std::size_t at);

// Whether a slip waits for the third name of its run: the next name tells
// whether it is found.
bool slipWaiting(const TextOrderScan& scan);

// Settles a waiting slip with the name `next` that the animation gives next
// (empty when it gives none): returns true when the slip is found, as
// scanTextOrder would find it when given `next`; otherwise the slip is let
// go, as `next` would let it go.
bool settleSlip(TextOrderScan& scan, std::string_view next);
