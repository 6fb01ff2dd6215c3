// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own mouse pointer (the system cursor is hidden): follows the
// mouse once per update, with a pressed picture while the left button is
// held. The main loop ticks it after the top screen and draws it last.
#pragma once

#include <cstdint>

#include "sprites/sprite.h"

class Image;

class PointerSprite : public Sprite {
public:
    static constexpr const char* kNormalPath = ".i/menu/cursor_normal.png";
    static constexpr const char* kPressedPath = ".i/menu/cursor_click.png";

    // The effectors, then follow() with the pointer device's state.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // Drawn only while shown and inside the window.
    void draw() override;
    // Registers both pictures for the title screen's loading pass.
    void loadImage() override;
    // Frees both pictures; they can be loaded again.
    void unloadImage() override;

    // Puts the hot spot (the picture's top-left) at the logical position of
    // the physical mouse position and picks the picture for the buttons held
    // (Button::mask bits).
    void follow(int physicalX, int physicalY, unsigned held);

    bool shown = false;  // set once the title screen has loaded everything
    bool inWindow = true;  // false while the system pointer is outside the window
    Image* images[2] = {};  // [0] normal, [1] pressed
};

// The one pointer, created on first use and kept until exit.
PointerSprite& pointerSprite();
