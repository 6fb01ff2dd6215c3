// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's clock: a ClockSprite that also writes its time into the
// current player's profile, so the time of a game in progress is kept.
#pragma once

#include <cstdint>

#include "sprites/clock_sprite.h"

class PlayerClock : public ClockSprite {
public:
    using ClockSprite::ClockSprite;

    // The clock's setTime, then the time goes into the current profile's playTime.
    void setTime(std::uint32_t ms) override;
};
