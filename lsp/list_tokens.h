// The tokens of an open list with what the compiler makes of them: each
// header with its animation's record, each frame name with its global index.
#pragma once

#include "anim_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A header or a frame name of a list, and where it stands.
struct ListedToken {
    bool header = false;         // a header, else a frame name
    std::size_t begin = 0;       // its first byte in the list
    std::size_t end = 0;         // past its last byte
    std::size_t numberEnd = 0;   // a header: past the number after it, else its own end
    std::size_t animation = 0;   // the record of its animation
    std::int64_t index = 0;      // a frame name: its global index
    std::string_view name;       // its name as the compiler reads it
};

// The table of `text` as the compiler reads it (past frame names before the
// first header, which have no animation and are left out here), and its
// headers and frame names in order.
struct ListedTokens {
    AnimTable table;
    std::vector<ListedToken> tokens;
};

// Reads `text` into its table and its tokens. Never fails.
ListedTokens listTokens(std::string_view text);

// Where `tokens` has the token that holds byte `offset` (its first byte up
// to the one past its last); null when none does.
const ListedToken* tokenAt(const ListedTokens& tokens, std::size_t offset);
