/*
 * Builds the user's two views of checkRegistry, a sentence-like list of names and an aligned
 * table, so that a new row there shows up in both.
 */
#include "check_listing.h"

#include "check_registry.h"
#include "diagnostic_line.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace {

// Appends `text` to `line`, then blanks up to `width` and one more.
void appendColumn(std::string& line, std::string_view text, std::size_t width)
{
    line += text;
    // The min keeps the unsigned subtraction from wrapping: "note" in width 7 gets 4 blanks, and a
    // text wider than its column still gets one.
    line.append(width + 1 - std::min(width, text.size()), ' ');
}

} // namespace

std::string checkNames()
{
    std::string names;
    for (std::size_t i = 0; i < checkRegistry.size(); ++i) {
        // The last name is joined by "and", the others by commas: "a, b and c".
        if (i > 0)
            names += i + 1 == checkRegistry.size() ? " and " : ", ";
        names += checkRegistry[i].name;
    }
    return names;
}

std::string checksListing()
{
    // Starts from the heading's width, so the column fits the heading as well as the longest name.
    std::size_t nameWidth = std::string_view("CHECK").size();
    for (const CheckInfo& check : checkRegistry)
        nameWidth = std::max(nameWidth, check.name.size());
    const std::size_t levelWidth = std::string_view("warning").size();
    std::string listing;
    appendColumn(listing, "CHECK", nameWidth);
    appendColumn(listing, "LEVEL", levelWidth);
    listing += "FIX WHAT IT FINDS\n";
    for (const CheckInfo& check : checkRegistry) {
        appendColumn(listing, check.name, nameWidth);
        appendColumn(listing, severityName(check.severity), levelWidth);
        appendColumn(listing, check.fixes ? "fix" : "-", 3);
        listing += check.summary;
        listing += '\n';
    }
    return listing;
}
