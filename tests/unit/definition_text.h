// A definition as the strict reader gave it, in one line, for the tests to compare.
#pragma once

#include "definition.h"

#include <string>

// The frames as line:name, then each animation as name[first,last]=number@line.
inline std::string definitionText(const Definition& definition)
{
    std::string out;
    for (const DefinitionFrame& frame : definition.frames)
        out += std::to_string(frame.line) + ":" + frame.name + " ";
    out += "|";
    for (const DefinitionAnimation& animation : definition.animations)
        out += " " + animation.name + "[" + std::to_string(animation.first) + "," + std::to_string(animation.last)
               + "]=" + animation.number + "@" + std::to_string(animation.line);
    return out;
}
