/*
 * Keeps the first write error in `error`, which stops later writes and makes finishOutput replace
 * the program's status with 2.
 */
#include "checked_output.h"

#include "failure_message.h"

#include <cerrno>

void writeOutput(CheckedOutput& output, std::string_view text)
{
    if (output.error != 0 || text.empty())
        return;
    // Cleared so that an errno left by an earlier call is not taken for this write's reason.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), output.stream) != text.size())
        noteFailedWrite(output);
}

void noteFailedWrite(CheckedOutput& output)
{
    if (output.error == 0)
        output.error = errno != 0 ? errno : EIO;
}

int finishOutput(std::string_view program, CheckedOutput& output, std::FILE* err, int status)
{
    errno = 0;
    if (output.error == 0 && std::fflush(output.stream) != 0)
        noteFailedWrite(output);
    // Catches a failed write that nobody noted; its errno is gone by now, hence EIO.
    if (output.error == 0 && std::ferror(output.stream))
        output.error = EIO;
    if (output.error == 0)
        return status;
    writeMessage(err, cannotStreamMessage(program, "write", "standard output", output.error));
    return 2;
}
