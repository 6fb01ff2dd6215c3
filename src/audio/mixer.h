// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the game may talk to SDL_mixer at all.
#pragma once

// False when sound is switched off for the whole program, the mixer never
// opened, or the device is being opened again with another period
// (audio_device.h); every audio operation then leaves the mixer alone.
bool mixerReady();
