#include "failure_message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

TEST(CannotMessage, NamesTheProgramTheVerbThePathAndTheReason)
{
    EXPECT_EQ(cannotMessage("tool", "read", "sprites/a\x1b.txt", ENOENT),
              std::string("tool: cannot read \"sprites/a\\x1b.txt\": ") + std::strerror(ENOENT) + "\n");
    EXPECT_EQ(cannotMessage("tool", "write", "Def.html", ENOSPC),
              std::string("tool: cannot write \"Def.html\": ") + std::strerror(ENOSPC) + "\n");
    EXPECT_EQ(systemReason(0), std::strerror(EIO));
}

} // namespace
