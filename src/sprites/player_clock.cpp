// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/player_clock.h"

#include "playerdata/player_roster.h"

// Copies each time set, already clamped, into the current player's profile.
void PlayerClock::setTime(std::uint32_t ms) {
    ClockSprite::setTime(ms);
    playerRoster().current().playTime = timeMs;
}
