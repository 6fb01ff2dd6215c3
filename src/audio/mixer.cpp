// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/mixer.h"

#include <SDL_mixer.h>

#include "audio/audio_device.h"
#include "core/settings.h"

// Settings and a device switch rule the mixer out first; after that, Mix_QuerySpec returning 0
// means it is not open.
bool mixerReady() {
    if (settings().soundDisabled || audioSwitching()) return false;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}
