// SPDX-License-Identifier: GPL-3.0-or-later
// A sprite shown for onTime ms, hidden for offTime ms, and so on, starting
// shown. The text sprite's caret is one.
#pragma once

#include <cstdint>

#include "sprites/sprite.h"

class BlinkSprite : public Sprite {
public:
    BlinkSprite(std::uint32_t onTime, std::uint32_t offTime);
    BlinkSprite(Image* image, int x, int y, std::uint32_t onTime, std::uint32_t offTime);

    // Advances the cycle; effectors are not run.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // The time until it next shows or hides.
    std::uint32_t restTime() const override;
    // The sprite's draw while visible.
    void draw() override;

    std::uint32_t elapsed = 0;
    std::uint32_t onTime;
    std::uint32_t offTime;
    bool visible = true;
};
