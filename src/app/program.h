// Start-up, main loop and shutdown of the whole program.
#pragma once

#include "core/tde.h"

// Runs the game; returns the process exit status.
int runProgram();

// Sets up every screen with the image cache and registers the pictures and
// sounds of the whole program, in start-up order (most are only loaded later,
// by the title screen).
void registerResources();

// The screen that is pushed first once the window is open.
TDE* firstScreen();
