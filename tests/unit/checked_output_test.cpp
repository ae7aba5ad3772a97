#include "checked_output.h"

#include "file_bytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string cannotWrite(int error)
{
    return std::string("tool: cannot write standard output: ") + std::strerror(error) + "\n";
}

TEST(FinishOutput, KeepsTheStatusWhenEveryWriteSucceeded)
{
    for (int status : {0, 1, 2}) {
        CheckedOutput out{std::tmpfile()};
        std::FILE* err = std::tmpfile();
        writeOutput(out, "a report\n");
        writeOutput(out, "");
        EXPECT_EQ(finishOutput("tool", out, err, status), status);
        EXPECT_EQ(bytesOfFile(out.stream), "a report\n");
        EXPECT_EQ(bytesOfFile(err), "");
    }
}

// A device that refuses every write, as a full disk does: the failure
// shows at the flush for a short text and at the write for a long one.
TEST(FinishOutput, ReportsAWriteThatFailedWithItsReason)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    for (std::size_t size : {std::size_t{10}, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        CheckedOutput out{std::fopen("/dev/full", "w")};
        ASSERT_NE(out.stream, nullptr);
        std::FILE* err = std::tmpfile();
        writeOutput(out, std::string(size, 'x'));
        EXPECT_EQ(finishOutput("tool", out, err, 1), 2);
        EXPECT_EQ(out.error, ENOSPC);
        std::fclose(out.stream);
        EXPECT_EQ(bytesOfFile(err), cannotWrite(ENOSPC));
    }
}

// The reason is the first failure's; nothing more is written after it.
TEST(FinishOutput, KeepsTheFirstFailure)
{
    std::FILE* file = std::tmpfile();
    CheckedOutput out{file};
    out.error = EPIPE;
    writeOutput(out, "not written\n");
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(finishOutput("tool", out, err, 0), 2);
    EXPECT_EQ(bytesOfFile(err), cannotWrite(EPIPE));
    EXPECT_EQ(bytesOfFile(file), "");
}

} // namespace
