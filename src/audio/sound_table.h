// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound effects and music tracks, registered once at start-up.
#pragma once

struct Music;
struct Sound;

inline constexpr int kGameTrackCount = 3;
// Rounds of the three game tracks queued when the play screen takes over.
inline constexpr int kGamePlaylistRounds = 16;

// Registers every effect and track, in the table's order.
void registerSoundTable();

// The table's records (registering them on first use, with the table's values).
Sound* buttonOverSound();
Sound* buttonDownSound();
Music* menuTrack();
Music* gameTrack(int i);  // i = 0 .. kGameTrackCount - 1
