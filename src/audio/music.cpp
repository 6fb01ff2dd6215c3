// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/music.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "audio/mixer.h"

// Keeps one heap record per path and opens its stream later: registering stores path, volume and
// length, and loadMusic fills in the stream once the mixer is ready. Callers get plain pointers to
// records the registry owns.
MusicRegistry::~MusicRegistry() {
    for (auto& entry : tracks_) {
        if (entry.second->music) Mix_FreeMusic(entry.second->music);
        delete entry.second;
    }
}

Music* MusicRegistry::registerMusic(const std::string& path, float volume, std::int32_t length) {
    // A second registration of a path changes nothing: the first volume and length stay.
    if (Music* existing = find(path)) return existing;
    Music* m = new Music;
    m->path = path;
    m->volume = volume;
    m->length = length;
    tracks_[path] = m;
    paths_.insert(path);
    return m;
}

Music* MusicRegistry::find(const std::string& path) const {
    auto it = tracks_.find(path);
    return it == tracks_.end() ? nullptr : it->second;
}

MusicRegistry& musicRegistry() {
    static MusicRegistry* registry = new MusicRegistry;
    return *registry;
}

Music* registerMusic(const std::string& path, float volume, std::int32_t length) {
    return musicRegistry().registerMusic(path, volume, length);
}

void loadMusic(Music* track) {
    if (!track || track->music || !mixerReady()) return;
    track->music = Mix_LoadMUS(track->path.c_str());
}

int trackVolume(int musicVolume, float ownVolume) {
    float level = static_cast<float>(musicVolume) / 128.0f;
    // Volume 64 and own volume 0.5 give 32; 128 and 1.5 would give 192 and are held at 128.
    return std::clamp(static_cast<int>(level * ownVolume * 128.0f), 0, 128);
}
