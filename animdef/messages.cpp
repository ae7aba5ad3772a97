/*
 * Builds the French messages from Windows-1252 literals, converting the fixed wording through
 * messageText but joining a frame name in as escaped bytes that skip that conversion.
 */
#include "messages.h"

#include "control_escaped_text.h"
#include "message_text.h"
#include "printable_text.h"

std::string sourceListError()
{
    return messageText("Erreur d'ouverture du ficher \"DefI.txt\"\n");
}

std::string definitionFileError()
{
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the "c" of "criture" is one; adjacent literals are joined only after escapes are read.
    return messageText("Erreur lors de l'\xE9" "criture de Def.txt\n");
}

std::string listIsDefinitionError()
{
    return messageText("Erreur : Def.txt est le fichier \"DefI.txt\" lui-m\xEA" "me, rien n'est \xE9" "crit\n");
}

std::string foreignDefinitionError()
{
    return messageText("Erreur : Def.txt n'est pas un fichier de d\xE9" "finition, il n'est pas remplac\xE9\n");
}

std::string strayFrameError(std::int64_t line, std::string_view name)
{
    std::string message = messageText("Erreur dans \"DefI.txt\", ligne ");
    message += std::to_string(line);
    message += messageText(" : l'image \"");
    const std::size_t shown = quotedLength(name);
    message += controlEscapedText(name.substr(0, shown));
    if (shown < name.size())
        message += messageText("...\" (" + std::to_string(name.size()) + " octets) ");
    else
        message += messageText("\" ");
    message += messageText("pr\xE9" "c\xE8" "de le premier en-t\xEA" "te\n");
    return message;
}
