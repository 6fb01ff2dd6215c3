// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen: while the pictures and sounds registered at start-up are
// loading (most are loaded during the splash already) it shows a loading
// picture, loading them in slices of about 32 ms per update; then it shows the pointer and pulses "click to begin" until a
// mouse button or key is released.
#pragma once

#include <cstdint>
#include <functional>

#include "core/tde.h"
#include "screens/menu_music.h"
#include "screens/picture_words.h"
#include "sprites/button_sprite.h"
#include "sprites/sprite.h"

class TitleScreen : public MenuTDE, public ButtonSprite::Listener {
public:
    static constexpr std::uint32_t kSliceMs = 32;  // loading time per update
    static constexpr std::uint32_t kPulsePeriod = 6000;  // a slow breath: eight steps a second
    // The pulse changes its opacity in steps of this many levels: a change
    // the eye takes as smooth on this slow pulse, and no frame in between.
    static constexpr int kPulseStep = 8;
    // After this long without input the pulse stops at its brightest until
    // the next input.
    static constexpr std::uint32_t kStillAfter = 30000;
    static constexpr const char* kBackgroundPath = ".i/menu/title_bg.jpg";
    static constexpr const char* kBeginPath = ".i/menu/clicktobegin.png";
    static constexpr const char* kLoadingPath = ".i/menu/loading.png";

    // Listens to its button from construction on.
    TitleScreen();

    void load(ImageCache& cache) override;
    // The loading pass; once everything is loaded the pulse clock runs.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // None while loading; until the pulse's next step; forever once still.
    std::uint32_t restTime() const override;
    // Background, then the loading picture or the pulsing click-to-begin.
    void draw() override;
    // Always true; input counts only once the pictures are loaded.
    bool handleEvent(const InputEvent& event) override;
    // Frees the pictures and makes sure the pointer is shown.
    void onPopped() override;
    // Leaves for the new-player screen on a first run, else for the main menu.
    bool buttonClicked(ButtonSprite& button) override;

    // Both the preload set of the image cache and the waiting sound effects are empty.
    bool loadingFinished() const;
    // Whether pictures are still waiting; input is ignored until they are loaded.
    bool imagesWaiting() const;

    Sprite background;
    ButtonSprite beginButton;
    Sprite loading;
    // The prompts' words over their plates, in the player's language.
    PictureWords beginWords{kBeginPath};
    PictureWords loadingWords{kLoadingPath};
    std::uint32_t total = 0;  // ms of pulse since loading finished (it stops while still)
    std::uint32_t idle = 0;   // ms since the last input

    // The clock the 32 ms slices are measured with (E2::ticks), and how the
    // mouse is moved to a physical position (warpPointerDevice).
    std::function<std::uint32_t()> ticks;
    std::function<void(int, int)> warpMouse;

    // Resting at the brightest after kStillAfter without input.
    bool still() const;

private:
    void showPointer();
    // The pulse's time advanced by `dt`, stopping at the brightest once idle long enough.
    void advancePulse(std::uint32_t dt);
};

// One update's share of the loading pass (pictures, then sounds) for an
// update that started at `now`, at least one item however long it takes;
// false once there is nothing left to load. The splash runs it during its
// three seconds, so the title screen normally finds everything loaded.
bool loadSlice(std::uint32_t now, std::uint32_t sliceMs, const std::function<std::uint32_t()>& ticks);

// Opacity of "click to begin" `total` ms after loading finished: 64 at the
// start, rising to 255 after 2 s and back to 64 after 4 s, in steps of
// kPulseStep.
int beginPulseOpacity(std::uint32_t total);
// How many ms after `total` the opacity next changes (at most one period).
std::uint32_t untilPulseChanges(std::uint32_t total);

// The one screen, built on first use and kept until exit.
TitleScreen& titleScreen();
