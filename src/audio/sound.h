// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects: short WAV samples registered once by path, decoded one at a
// time while the title screen is up, and played on any free mixer channel.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

struct Mix_Chunk;

// One registered effect; records live until the process ends.
struct Sound {
    std::string path;            // file path, also the registry key
    Mix_Chunk* chunk = nullptr;  // null until loaded
    float volume = 1.0f;         // the sample's own volume, 0..1
};

// Effects by path, with the paths still waiting to be decoded.
class SoundRegistry {
public:
    SoundRegistry() = default;
    // Frees every record and its sample (the game's own registry is never destroyed).
    ~SoundRegistry();
    SoundRegistry(const SoundRegistry&) = delete;
    SoundRegistry& operator=(const SoundRegistry&) = delete;

    // The existing record for the path, or a new one (volume clamped to 0..1)
    // waiting to be loaded.
    Sound* registerSound(const std::string& path, float volume);
    // Decodes at most one waiting effect; a failed load is not retried.
    void loadPendingSound();
    // Number of paths still waiting for loadPendingSound.
    std::size_t pendingCount() const { return pending_.size(); }
    // The record for the path, or null.
    Sound* find(const std::string& path) const;

private:
    std::map<std::string, Sound*> sounds_;
    std::set<std::string> pending_;  // ordered: loaded lowest path first
};

// The game's one effects registry, created on first use and kept until exit.
SoundRegistry& soundRegistry();

Sound* registerSound(const std::string& path, float volume);
void loadPendingSound();
// Effects still waiting for loadPendingSound (the title screen loads until 0).
std::size_t pendingSoundCount();
// Plays the effect once on the first free channel; nothing when not loaded.
// While the device is being opened again the effect is held, and
// playHeldSounds plays it once the device is back.
void playSound(Sound* s);
void playHeldSounds();

// The user's effects volume, 0..128 (initially 128).
int effectsVolume();
// Clamps v to 0..1 and stores it as 0..128, truncated.
void setEffectsVolume(float v);
// The chunk volume for an effect: effects volume times the sample's own, 0..128.
int chunkVolume(int effects, float ownVolume);
