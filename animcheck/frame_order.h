// Numbered frames pasted in text order: w_0 w_1 w_10 w_11 w_2 ... w_9, as a
// file manager sorts them, where the numbers were meant.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where the frames `names` of one animation stop following their numbers
// although they follow text order: the index of the first name whose number
// is below its predecessor's in a run of at least three names that differ
// only in a decimal number (their last run of digits) between the same
// prefix and suffix, that ascend as text but not as numbers. Returns
// names.size() when there is no such run: numeric order, reverse order,
// ping-pong and zero-padded numbers give none.
std::size_t findTextOrder(const std::vector<std::string_view>& names);
