#include "sprites/button_sounds.h"

// Stays silent until the sound-effect registry is linked in.
void playButtonSound(const char*) {}
