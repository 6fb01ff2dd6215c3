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

    // Loads the logo at once and places it; called before the splash is pushed.
    void load(ImageCache& cache) override;
    // Counts the time; at kDuration leaves the stack and switches to the title.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // Black over everything, then the logo at logoOpacity.
    void draw(SDL_Surface* surface) override;
    // The splash ignores all input.
    bool handleEvent(const SDL_Event* event) override;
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
