// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "audio/audio_device.h"
#include "audio/mixer.h"
#include "platform/clock.h"

namespace {

// Registers effects by path, decodes them one per call and plays them on a free channel.
// Registration puts the path in a pending set, loadPendingSound turns it into a chunk, and
// playSound ignores records that have none. While the device is switching, playSound parks the
// record in a short list, which playHeldSounds later sends through playSound again.
int gEffectsVolume = 128;
// Sounds asked for while the device was being opened again, oldest first.
constexpr std::size_t kHeldMost = 4;
std::vector<Sound*> gHeld;

}  // namespace

SoundRegistry::~SoundRegistry() {
    for (auto& entry : sounds_) {
        if (entry.second->chunk) Mix_FreeChunk(entry.second->chunk);
        delete entry.second;
    }
}

Sound* SoundRegistry::registerSound(const std::string& path, float volume) {
    if (Sound* existing = find(path)) return existing;
    pending_.insert(path);
    Sound* s = new Sound;
    s->path = path;
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    sounds_[path] = s;
    return s;
}

void SoundRegistry::loadPendingSound() {
    // The next pass tries again once the device is back.
    if (audioSwitching()) return;
    while (!pending_.empty()) {
        // Copied, because the erase destroys the set's own string.
        std::string path = *pending_.begin();
        pending_.erase(pending_.begin());
        Sound* s = find(path);
        // A path that needs no decoding does not use up this call; the loop goes on to the next.
        if (!s || s->chunk) continue;
        if (mixerReady()) {
            // The path has already left the set, so this is its one try. The 1 makes SDL_mixer
            // close the source.
            if (SDL_RWops* src = SDL_RWFromFile(path.c_str(), "rb")) s->chunk = Mix_LoadWAV_RW(src, 1);
        }
        return;
    }
}

Sound* SoundRegistry::find(const std::string& path) const {
    auto it = sounds_.find(path);
    return it == sounds_.end() ? nullptr : it->second;
}

SoundRegistry& soundRegistry() {
    static SoundRegistry* registry = new SoundRegistry;
    return *registry;
}

Sound* registerSound(const std::string& path, float volume) { return soundRegistry().registerSound(path, volume); }

void loadPendingSound() { soundRegistry().loadPendingSound(); }

std::size_t pendingSoundCount() { return soundRegistry().pendingCount(); }

int chunkVolume(int effects, float ownVolume) {
    float level = static_cast<float>(effects) / 128.0f;
    return std::clamp(static_cast<int>(level * ownVolume * 128.0f), 0, 128);
}

void playSound(Sound* s) {
    if (!s || !s->chunk) return;
    audioDevice().soundAsked(E2::ticks());
    if (audioSwitching()) {
        // With four held, further requests are dropped and the oldest stay.
        if (gHeld.size() < kHeldMost) gHeld.push_back(s);
        return;
    }
    if (!mixerReady()) return;
    Mix_VolumeChunk(s->chunk, chunkVolume(gEffectsVolume, s->volume));
    // -1 when every channel is busy: the effect is simply dropped.
    Mix_PlayChannelTimed(-1, s->chunk, 0, -1);
}

void playHeldSounds() {
    std::vector<Sound*> held;
    // Emptied before playing, since playSound appends to gHeld if the device is switching again,
    // which would invalidate a loop over gHeld itself.
    held.swap(gHeld);
    for (Sound* s : held) playSound(s);
}

int effectsVolume() { return gEffectsVolume; }

// 0.5 is stored as 64.
void setEffectsVolume(float v) { gEffectsVolume = static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 128.0f); }
