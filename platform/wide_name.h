// The wide names of the Windows halves of the platform's files.
#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

// The wide name that the wide API opens for the program's name `name`: its
// UTF-16 form (a name that is no UTF-8 read in the ANSI code page), made
// full and put in the "\\?\" form when its full path is too long for the
// plain form (extendedLengthForm); as it is when it cannot be made full.
std::wstring wideName(std::string_view name);

#endif
