// SPDX-License-Identifier: GPL-3.0-or-later
// Full-screen overlays that fade the screen under them to or from black.
// They are heap objects made by switchScreen and delete themselves when popped.
#pragma once

#include <cstdint>

#include "core/tde.h"

inline constexpr std::uint32_t kFadeDuration = 500;

class TDEOverlay : public TDE {
public:
    TDEOverlay(TDE* screen, std::uint32_t duration) : screen(screen), duration(duration) {}
    // Counts the time and pops itself once the fade is over.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // Swallows every event while the fade runs.
    bool handleEvent(const InputEvent& event) override;

    // Opacity of the black fill for the fade to black, 0..255.
    std::uint8_t fadeOpacity() const;
    // The screen the overlay fades.
    const TDE* faded() const { return screen; }

protected:
    // Draws the frozen screen, then a black fill of the given opacity.
    void drawWithFill(std::uint8_t opacity);

    TDE* screen;  // drawn under the overlay, not owned
    std::uint32_t duration;
    std::uint32_t elapsed = 0;
};

class FadeFromBlackOverlay : public TDEOverlay {
public:
    using TDEOverlay::TDEOverlay;
    void draw() override;
    void onPushed() override;
    // Puts the screen on top directly, then deletes this overlay.
    void onPopped() override;
    // The screen fading in shows the pointer's place from its first frame.
    void settleAt(const Point& pointer) override;
};

class FadeToBlackOverlay : public TDEOverlay {
public:
    FadeToBlackOverlay(TDE* screen, std::uint32_t duration, FadeFromBlackOverlay* next)
        : TDEOverlay(screen, duration), next(next) {}
    ~FadeToBlackOverlay() override;
    void draw() override;
    void onPushed() override;
    // Pops the old screen, pushes the fade-in, then deletes this overlay.
    void onPopped() override;
    // The fade that follows, null once pushed.
    const FadeFromBlackOverlay* following() const { return next; }

private:
    FadeFromBlackOverlay* next;  // owned until pushed
};
