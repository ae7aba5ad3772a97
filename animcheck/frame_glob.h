// The patterns of frame files named in the settings, as a shell matches
// file names: "*" any characters, "?" one character, "[a-z0-9]" one of a
// set ("[!...]" or "[^...]" one not in it); none of them matches a "/".
#pragma once

#include <string>
#include <string_view>

// What is wrong with `pattern`, said of it ("has a \"[\" without its \"]\"");
// empty when it is a pattern.
std::string globProblem(std::string_view pattern);

// Whether `name`, a path with "/" between its folders, matches `pattern`
// whole; a pattern that globProblem refuses matches nothing.
bool globMatches(std::string_view pattern, std::string_view name);
