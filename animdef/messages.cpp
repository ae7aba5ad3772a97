#include "messages.h"

#include "printable_text.h"

std::string strayFrameError(std::int64_t line, std::string_view name)
{
    std::string message = "Erreur dans \"DefI.txt\", ligne ";
    message += std::to_string(line);
    message += " : l'image \"";
    message += controlEscapedText(name);
    message += "\" pr\xE9" "c\xE8" "de le premier en-t\xEA" "te\n";
    return message;
}
