// SPDX-License-Identifier: GPL-3.0-or-later
// Music tracks: Ogg streams registered by path with their playing time, opened
// on their first play and kept open.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

// One registered track; records live until the process ends.
struct Music {
    std::string path;              // file path, also the registry key
    Mix_Music* music = nullptr;    // null until loaded
    float volume = 1.0f;           // the track's own volume (not clamped)
    std::int32_t length = 0;       // ms of one pass, the time a music job waits
};

// Tracks by path. The set of registered paths is kept but never drained:
// tracks load when they are first played.
class MusicRegistry {
public:
    MusicRegistry() = default;
    // Frees every record and its stream (the game's own registry is never destroyed).
    ~MusicRegistry();
    MusicRegistry(const MusicRegistry&) = delete;
    MusicRegistry& operator=(const MusicRegistry&) = delete;

    // The existing record for the path, or a new, unloaded one.
    Music* registerMusic(const std::string& path, float volume, std::int32_t length);
    Music* find(const std::string& path) const;

private:
    std::map<std::string, Music*> tracks_;
    std::set<std::string> paths_;
};

// The game's one music registry, created on first use and kept until exit.
MusicRegistry& musicRegistry();

Music* registerMusic(const std::string& path, float volume, std::int32_t length);
// Opens the track's stream unless it is open already; a failure is retried
// at the next play.
void loadMusic(Music* track);
// The mixer's music volume for a track: music volume times the track's own, 0..128.
int trackVolume(int musicVolume, float ownVolume);
