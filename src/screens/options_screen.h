// The options screen. It also holds the settings themselves: the display
// mode and the effects level that the rest of the game reads.
#pragma once

#include "app/tde.h"

class OptionsScreen : public MenuTDE {
public:
    bool fullScreen = true;     // full screen wanted; cleared on wide desktops
    float effectsLevel = 1.0f;  // 0..1: fades need 0.1, glows 0.15, particles above 0.5
};

// The one options screen, built on first use and kept until exit.
OptionsScreen& optionsScreen();
