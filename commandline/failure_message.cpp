/*
 * Builds failure messages in layers: the reason, then the "cannot" text, then the program's name
 * and line break. Building returns a string and writes nothing; writeMessage alone touches a
 * stream.
 */
#include "failure_message.h"

#include "printable_text.h"

#include <cerrno>
#include <cstring>

std::string systemReason(int error)
{
    // strerror(0) would describe a success, so an unset error number is worded as EIO.
    return std::strerror(error != 0 ? error : EIO);
}

std::string programMessage(std::string_view program, std::string_view text)
{
    std::string message(program);
    message += ": ";
    message += text;
    message += '\n';
    return message;
}

std::string cannotText(std::string_view verb, std::string_view path, std::string_view reason)
{
    std::string text = "cannot ";
    text += verb;
    text += ' ';
    text += quotedText(path);
    text += ": ";
    text += reason;
    return text;
}

std::string cannotMessage(std::string_view program, std::string_view verb, std::string_view path, int error)
{
    // The string from systemReason selects the overload taking a reason, and lives until that call
    // returns.
    return cannotMessage(program, verb, path, systemReason(error));
}

std::string cannotMessage(std::string_view program, std::string_view verb, std::string_view path,
                          std::string_view reason)
{
    return programMessage(program, cannotText(verb, path, reason));
}

std::string cannotStreamMessage(std::string_view program, std::string_view verb, std::string_view stream, int error)
{
    std::string text = "cannot ";
    text += verb;
    text += ' ';
    // Unlike a path, the stream's name goes in without quotes.
    text += stream;
    text += ": ";
    text += systemReason(error);
    return programMessage(program, text);
}

void writeMessage(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}
