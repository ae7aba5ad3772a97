#include "messages.h"

#include "printable_text.h"

std::string sourceListError()
{
    return std::string("Erreur d'ouverture du ficher \"DefI.txt\"\n");
}

std::string definitionFileError()
{
    return std::string("Erreur lors de l'\xE9" "criture de Def.txt\n");
}

std::string strayFrameError(std::int64_t line, std::string_view name)
{
    std::string message = std::string("Erreur dans \"DefI.txt\", ligne ");
    message += std::to_string(line);
    message += std::string(" : l'image \"");
    message += printableText(name);
    message += std::string("\" pr\xE9" "c\xE8" "de le premier en-t\xEA" "te\n");
    return message;
}
