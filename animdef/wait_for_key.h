// The wait that follows a failure message, so that a console window opened
// for the run stays open until the user has read it.
#pragma once

// On Windows, runs the command interpreter's "pause". Elsewhere, when standard
// input is a terminal, prompts on standard error and waits for one key press
// (the terminal's mode restored afterwards); otherwise returns at once.
void waitForKey();
