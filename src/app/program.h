// Start-up, main loop and shutdown of the whole program.
#pragma once

#include "app/tde.h"

// Runs the game; returns the process exit status.
int runProgram();

// The screen that is pushed first once the window is open.
TDE* firstScreen();
