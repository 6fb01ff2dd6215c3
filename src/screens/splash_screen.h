// SPDX-License-Identifier: GPL-3.0-or-later
// The first screen: the logo fades in on black, stays, fades out, and after
// three seconds the title screen takes over.
#pragma once

#include <cstdint>

#include "core/tde.h"
#include "screens/menu_music.h"
#include "sprites/sprite.h"

class SplashScreen : public MenuTDE {
public:
    static constexpr std::uint32_t kDuration = 3000;  // ms until the title screen
    static constexpr const char* kLogoPath = ".i/menu/splashlogo.png";
    // Loading time per update: short, so the logo's fade stays smooth.
    static constexpr std::uint32_t kLoadSliceMs = 8;

    // Loads the logo at once and places it; called before the splash is pushed.
    void load(ImageCache& cache) override;
    // A slice of the title screen's loading pass, then counts the time; at
    // kDuration leaves the stack and switches to the title.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // Never at rest: it loads, fades or pulses at every update.
    std::uint32_t restTime() const override { return 0; }
    // Black over everything, then the logo at logoOpacity.
    void draw() override;
    // The splash ignores all input.
    bool handleEvent(const InputEvent& event) override;
    // Frees the logo and starts the menu music.
    void onPopped() override;

    Sprite logo;
    std::uint32_t total = 0;  // ms since the splash started
};

// The logo's opacity `total` ms into the splash: a one-second fade in, a
// second at full strength, a one-second fade out; -1 once it is not drawn.
int logoOpacity(std::uint32_t total);

// The one screen, built on first use and kept until exit.
SplashScreen& splashScreen();
