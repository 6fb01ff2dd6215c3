// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the game may talk to SDL_mixer at all.
#pragma once

// False when sound is switched off for the whole program or the mixer never
// opened; every audio operation then leaves the mixer alone and stays silent.
bool mixerReady();
