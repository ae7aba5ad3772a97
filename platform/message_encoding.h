// The encoding people read the programs' messages in.
#pragma once

// Whether messages are to be written in UTF-8: on POSIX systems when the
// locale that the environment gives to characters (LC_ALL, else LC_CTYPE,
// else LANG, as setlocale reads them) exists and has the codeset UTF-8;
// never on Windows, where the console reads Windows-1252. Told once, the
// first time it is asked; the program's own locale is left as it was. A
// locale that is not installed is no UTF-8.
bool messagesInUtf8();

// Whether each byte above 0x7F, alone or in any sequence, is a letter to
// the messages' reader: on Windows, whose console reads Windows-1252 (the
// euro sign and the curly quotes stand at 0x80 to 0x9F). Never on POSIX
// systems, whose terminals read UTF-8, where a sequence may be a control
// (U+009B opens an escape sequence, U+202E turns the line around), or read
// 0x80 to 0x9F alone as controls.
bool highBytesAreLetters();
