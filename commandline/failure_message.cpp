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
    return cannotMessage(program, verb, path, systemReason(error));
}

std::string cannotMessage(std::string_view program, std::string_view verb, std::string_view path,
                          std::string_view reason)
{
    std::string message(program);
    message += ": cannot ";
    message += verb;
    message += ' ';
    message += quotedText(path);
    message += ": ";
    message += reason;
    message += '\n';
    return message;
}

void writeMessage(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}
