// A Windows command line split into its arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The arguments of the command line `line`, the program's name first, split
// as the C runtime of Windows splits it: the name runs to the first space or
// tab, or between its double quotes when it opens with one; then arguments
// stand between runs of spaces and tabs, double quotes group and are taken
// out, "" inside quotes is one double quote, 2n backslashes before a double
// quote are n and the quote groups, 2n+1 are n and a double quote, and other
// backslashes are themselves. Never fails.
std::vector<std::u16string> splitCommandLine(std::u16string_view line);
