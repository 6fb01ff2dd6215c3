// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, main loop and shutdown of the whole program.
#pragma once

#include <string>
#include <vector>

#include "core/tde.h"

// Runs the game with the command line (see command_line.h); returns the
// process exit status: 0, 1 when the window cannot open, 2 for a bad command line.
int runProgram(int argc, const char* const* argv);

// Sets up every screen with the image cache and registers the pictures and
// sounds of the whole program, in start-up order (most are only loaded later,
// by the title screen).
void registerResources();

// The screen that is pushed first once the window is open.
TDE* firstScreen();

// Makes the C library hand the memory of a freed picture back to the system
// at once (glibc), so memory follows the pictures on view.
void giveFreedPicturesBack();

// Every file of the player's data in the user folder: without a home folder
// none of them is written, and the temporary files a killed save left beside
// them are removed at start-up.
std::vector<std::string> dataFiles();
