#include "failure_message.h"

#include "printable_text.h"

#include <cerrno>
#include <cstring>

std::string systemReason(int error)
{
    return std::strerror(error != 0 ? error : EIO);
}

std::string cannotMessage(std::string_view program, std::string_view verb, std::string_view path, int error)
{
    std::string message(program);
    message += ": cannot ";
    message += verb;
    message += ' ';
    message += quotedText(path);
    message += ": ";
    message += systemReason(error);
    message += '\n';
    return message;
}
