// The wait that follows a failure message, so that a console window opened
// for the run stays open until the user has read it.
#pragma once

// On Windows, runs the command interpreter's "pause". Elsewhere, when standard
// input is a terminal, prompts on standard error and waits for one key press:
// it takes every byte of that key (the rest of an escape sequence or of a
// UTF-8 character), discards any other pending input, then restores the
// terminal's mode. Otherwise returns at once.
void waitForKey();
