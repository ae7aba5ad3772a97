#include "messages.h"

#include "control_escaped_text.h"
#include "message_text.h"

std::string sourceListError()
{
    return messageText("Erreur d'ouverture du ficher \"DefI.txt\"\n");
}

std::string definitionFileError()
{
    return messageText("Erreur lors de l'\xE9" "criture de Def.txt\n");
}

std::string strayFrameError(std::int64_t line, std::string_view name)
{
    std::string message = messageText("Erreur dans \"DefI.txt\", ligne ");
    message += std::to_string(line);
    message += messageText(" : l'image \"");
    message += controlEscapedText(name);
    message += messageText("\" pr\xE9" "c\xE8" "de le premier en-t\xEA" "te\n");
    return message;
}
