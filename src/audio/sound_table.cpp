// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_table.h"

#include <cstdint>

#include "audio/music.h"
#include "audio/sound.h"

namespace {

struct EffectRow {
    const char* path;
    float volume;
};

struct TrackRow {
    const char* path;
    float volume;
    std::int32_t length;  // ms of one pass; the music queue waits exactly this long
};

// Nothing in the game plays the two match sounds; they are loaded all the same.
const EffectRow kEffects[] = {
    {".a/button_over.wav", 1.0f},
    {".a/button_down.wav", 1.0f},
    {".a/not_a_match.wav", 0.25f},
    {".a/match.wav", 0.5f},
};

const TrackRow kMenuTrack = {".a/menu.ogg", 0.5f, 184000};
const TrackRow kGameTracks[kGameTrackCount] = {
    {".a/game-0.ogg", 1.0f, 276000},
    {".a/game-1.ogg", 1.0f, 231000},
    {".a/game-2.ogg", 1.0f, 239000},
};

Sound* effect(const EffectRow& row) { return registerSound(row.path, row.volume); }
Music* track(const TrackRow& row) { return registerMusic(row.path, row.volume, row.length); }

}  // namespace

void registerSoundTable() {
    for (const EffectRow& row : kEffects) effect(row);
    track(kMenuTrack);
    for (const TrackRow& row : kGameTracks) track(row);
}

Sound* buttonOverSound() { return effect(kEffects[0]); }
Sound* buttonDownSound() { return effect(kEffects[1]); }
Music* menuTrack() { return track(kMenuTrack); }
Music* gameTrack(int i) { return track(kGameTracks[i]); }
