// The French messages and prompts of the programs without arguments, in the
// bytes their reader's terminal shows: each is spelt once, in Windows-1252.
#pragma once

#include <string>
#include <string_view>

// Returns the Windows-1252 text `text` in UTF-8. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
std::string utf8FromWindows1252(std::string_view text);

// Returns the Windows-1252 text `text` as the messages are written here: in
// UTF-8 where the locale uses UTF-8 (messagesInUtf8), else as it is.
std::string messageText(std::string_view text);
