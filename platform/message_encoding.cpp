#include "message_encoding.h"

#ifdef _WIN32

bool messagesInUtf8()
{
    return false;
}

bool highBytesAreLetters()
{
    return true;
}

#else

#include <clocale>
#include <langinfo.h>
#include <string>
#include <strings.h>

namespace {

// Whether the environment's locale for characters has the codeset UTF-8.
// Only LC_CTYPE is set, then set back: numbers keep the "C" locale's form.
bool environmentUsesUtf8()
{
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = current ? current : "C";
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "")) {
        const char* codeset = nl_langinfo(CODESET);
        utf8 = codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return utf8;
}

} // namespace

bool messagesInUtf8()
{
    static const bool utf8 = environmentUsesUtf8();
    return utf8;
}

bool highBytesAreLetters()
{
    return false;
}

#endif
