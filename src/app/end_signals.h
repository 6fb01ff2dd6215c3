// SPDX-License-Identifier: GPL-3.0-or-later
// The ways the game is told to end from outside (a closed terminal, a logout,
// SIGQUIT, a lost display) turned into the same orderly end as a closed window.
#pragma once

// After SDL is up: SIGHUP and SIGQUIT (on Windows the console's close, logoff
// and shutdown) ask the main loop to end; a fatal signal is noted before
// SDL's own handler runs.
void catchEndSignals();
// Whether one of those signals arrived.
bool endSignalled();
// Runs `save` if the process exits before doneSaving() was called (a lost
// display connection ends the program from inside Xlib), but not after a
// crash, whose memory is not to be trusted.
void saveAtUnplannedExit(void (*save)());
// The orderly end has saved; an exit from now on saves nothing more.
void doneSaving();
