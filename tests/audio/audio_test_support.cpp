// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/audio_test_support.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "audio/music.h"
#include "audio/sound_table.h"

namespace audiotest {

// Opens the mixer on a chosen SDL driver for as long as the object lives, then closes it and sets
// the driver back to dummy for later tests.
ScopedMixer::ScopedMixer(const std::string& driver) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) open_ = Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024) == 0;
}

ScopedMixer::~ScopedMixer() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Frees the tracks after playback has stopped and before the mixer closes.
    unloadTableMusic();
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void unloadTableMusic() {
    Music* tracks[] = {menuTrack(), gameTrack(0), gameTrack(1), gameTrack(2)};
    for (Music* m : tracks) {
        if (m->music) Mix_FreeMusic(m->music);
        // Null marks the track as not loaded, so a second call frees nothing twice.
        m->music = nullptr;
    }
}

}  // namespace audiotest
