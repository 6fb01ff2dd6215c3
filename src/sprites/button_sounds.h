// The two effects every button plays: one when the pointer arrives on a
// glowing button, one when a click completes.
#pragma once

inline constexpr const char* kButtonOverSound = ".a/button_over.wav";
inline constexpr const char* kButtonDownSound = ".a/button_down.wav";

// Plays the effect registered under `path` once; silent while it is not loaded.
void playButtonSound(const char* path);
