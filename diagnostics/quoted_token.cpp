/*
 * Has quotedText quote a token, escaping and cutting it as needed.
 */
#include "quoted_token.h"

#include "printable_text.h"

std::string quotedToken(std::string_view token)
{
    return quotedText(token);
}
