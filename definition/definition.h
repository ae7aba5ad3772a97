// The definition file as the engine reads it: the frame names with their
// lines, and the animations with their ranges of global frame indices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One frame name of the definition file; its global index is its place in
// `Definition::frames`.
struct DefinitionFrame {
    std::string name;   // the name exactly as written (a path)
    int line = 0;       // its line in the file, from 1
};

// One ANIM line.
struct DefinitionAnimation {
    std::string name;
    std::int64_t first = 0;   // the inclusive range of global frame indices;
    std::int64_t last = -1;   // last == first - 1 when the animation is empty
    std::string number;       // the number as written, e.g. "0.100000"
    int line = 0;
};

struct Definition {
    std::vector<DefinitionFrame> frames;
    std::vector<DefinitionAnimation> animations;
};

// Where and why a definition file does not follow the format.
struct DefinitionError {
    int line = 0;     // from 1
    int column = 0;   // from 1, in bytes
    std::string message;   // English, ASCII, tokens quoted
};
