// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up takes from the environment: the user folder (held against a second copy) and the video driver.
#pragma once

#include <string>
#include <vector>

#include "platform/os.h"

enum class UserFolder { Taken, HeldElsewhere, Missing };

// Takes the user folder of `os` for this run: its lock, then the temporary
// files a killed save left beside `files` are removed. Another copy holding
// the lock gives HeldElsewhere, said in one line on stderr. Without a user
// folder at all (no home folder) it says so in one line and keeps every one
// of `files` from being written: Missing, and the game runs without saving.
UserFolder takeUserFolder(E2::OS& os, const std::vector<std::string>& files);

// Pins SDL to the driver of the player's desktop unless SDL_VIDEODRIVER is
// set already, so that without a display the game ends instead of drawing
// in the terminal.
void pinVideoDriver(E2::OS& os);

// The one line of a failed display: "cannot open display ':5': why", the
// name left out when `display` is null or "".
std::string displayFailure(const char* display, const char* why);
