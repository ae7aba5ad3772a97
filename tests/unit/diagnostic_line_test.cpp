/*
 * Compares whole diagnostic lines, byte for byte, with the form file:line:column: severity:
 * message and a closing line break.
 */
#include "diagnostic_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DiagnosticLine, PlacesTheMessageInItsFile)
{
    EXPECT_EQ(diagnosticLine("d/DefI.txt", 12, 3, Severity::error, "frame name \"x\" comes before the first header"),
              "d/DefI.txt:12:3: error: frame name \"x\" comes before the first header\n");
    EXPECT_EQ(diagnosticLine("Def.txt", 1, 1, Severity::warning, "m"), "Def.txt:1:1: warning: m\n");
    // An empty file name or message still leaves its separators, and the line number may reach the
    // largest signed 64-bit value.
    EXPECT_EQ(diagnosticLine("", 9223372036854775807, 0, Severity::note, ""), ":9223372036854775807:0: note: \n");
    std::string line = "before ";
    appendDiagnosticStart(line, "DefI.txt", 2, 40, "fixed");
    EXPECT_EQ(line, "before DefI.txt:2:40: fixed: ");
}

} // namespace
