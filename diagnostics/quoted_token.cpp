#include "quoted_token.h"

#include "printable_text.h"

std::string quotedToken(std::string_view token)
{
    std::string quoted = "\"";
    quoted.reserve(token.size() + 2);
    appendPrintable(quoted, token);
    quoted += '"';
    return quoted;
}
