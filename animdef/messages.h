// What the compiler tells the user, in Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The source list cannot be opened or read.
inline constexpr std::string_view sourceListError = "Erreur d'ouverture du ficher \"DefI.txt\"\n";

// The definition file cannot be opened, written or closed.
inline constexpr std::string_view definitionFileError = "Erreur lors de l'\xE9" "criture de Def.txt\n";

// A frame name stands before the first header, on `line` (counted from 1);
// its control bytes are shown as \xNN, its other bytes as they are.
std::string strayFrameError(std::int64_t line, std::string_view name);
