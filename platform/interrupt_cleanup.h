// Removing a replacement's temporary file when the user interrupts the
// program: SIGINT, SIGTERM and SIGHUP on POSIX systems, the console's
// Ctrl-C, Ctrl-Break and close on Windows.
#pragma once

// Holds interruptions back until releaseInterrupts(), so that creating a
// temporary file and registering it, or renaming it and forgetting it, is
// one step for them: an interruption meanwhile is acted on at the release.
// Calls do not nest.
void holdInterrupts();

// Lets the interruptions held back by holdInterrupts() through.
void releaseInterrupts();

// Registers `path` as the one file to remove on an interruption and
// installs the handlers; called while interruptions are held. On POSIX
// systems the handler goes on each signal still at its default action: it
// removes the file, restores that action and raises the signal again, so
// that the program ends as the signal asks; a signal that the program
// ignores or handles itself is left as it is. On Windows the console's handler removes the file and lets
// the default handler end the program. A path too long to be kept is not
// registered (nothing is then removed).
void removeOnInterrupt(const char* path);

// Forgets the registered file, so that an interruption removes nothing;
// called while interruptions are held.
void forgetOnInterrupt();
