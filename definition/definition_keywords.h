// The keywords of the definition file, each followed by one space on its line.
#pragma once

#include <string_view>

// Opens the first line, "SPRITES n": the number of frame names.
inline constexpr std::string_view countKeyword = "SPRITES";

// Opens the line of each animation, "ANIM name first last number".
inline constexpr std::string_view animationKeyword = "ANIM";
