/*
 * Checks the texts a program prints when something fails: its name, what it cannot do, a quoted
 * path or an unquoted stream name, then the reason. Expected reasons come from strerror, so the
 * system's own wording does not matter.
 */
#include "failure_message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

TEST(CannotMessage, NamesTheProgramTheVerbThePathAndTheReason)
{
    // The escape byte in the path comes out as the four visible characters \x1b.
    EXPECT_EQ(cannotMessage("tool", "read", "sprites/a\x1b.txt", ENOENT),
              std::string("tool: cannot read \"sprites/a\\x1b.txt\": ") + std::strerror(ENOENT) + "\n");
    EXPECT_EQ(cannotMessage("tool", "write", "Def.html", ENOSPC),
              std::string("tool: cannot write \"Def.html\": ") + std::strerror(ENOSPC) + "\n");
    // Error number 0 names no failure, so the reason falls back to the one for EIO.
    EXPECT_EQ(systemReason(0), std::strerror(EIO));
}

TEST(ProgramMessage, PutsTheProgramBeforeEachMessageAndEndsItsLine)
{
    EXPECT_EQ(programMessage("tool", "no frame file found"), "tool: no frame file found\n");
    EXPECT_EQ(cannotText("read", "a\x1b", "gone"), "cannot read \"a\\x1b\": gone");
    EXPECT_EQ(cannotStreamMessage("tool", "write", "standard output", ENOSPC),
              std::string("tool: cannot write standard output: ") + std::strerror(ENOSPC) + "\n");
    EXPECT_EQ(cannotStreamMessage("tool", "read", "standard input", 0),
              std::string("tool: cannot read standard input: ") + std::strerror(EIO) + "\n");
}

} // namespace
