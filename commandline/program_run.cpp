/*
 * Wraps a program's body so that a normal return and exhausted memory both end in finishOutput.
 */
#include "program_run.h"

#include "failure_message.h"

#include <cerrno>
#include <new>

int runProgram(std::string_view program, std::FILE* out, std::FILE* err, const std::string& reading,
               const std::function<int(CheckedOutput&)>& body)
{
    CheckedOutput output{out};
    // Stands when the body throws before it can return a status.
    int status = 2;
    try {
        status = body(output);
    } catch (const std::bad_alloc&) {
        std::string message = cannotMessage(program, "read", reading, ENOMEM);
        writeMessage(err, message);
    }
    return finishOutput(program, output, err, status);
}
