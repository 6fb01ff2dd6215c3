// SPDX-License-Identifier: GPL-3.0-or-later
// A text sprite showing a millisecond counter as minutes and seconds
// ("12:34", from an hour on "1:02:03") that counts up, or down, as it is ticked.
#pragma once

#include <cstdint>
#include <string>

#include "sprites/text_sprite.h"

class ClockSprite;

// Told when a clock's shown text changed.
class ClockListener {
public:
    virtual ~ClockListener() = default;
    virtual void clockChanged(ClockSprite& clock) = 0;
};

class ClockSprite : public TextSprite {
public:
    ClockSprite();
    ClockSprite(TextStyle* font, int x, int y, std::int32_t alignment = kAlignLeft);

    // Advances the counter unless paused, then the text sprite's tick. A
    // count-down clock that has reached 0 does nothing at all.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // Until the shown second next changes, unless paused or run down.
    std::uint32_t restTime() const override;
    // Stores ms (at most kMaxTime); the text is re-made, and the listener
    // told, only when the whole second changed.
    virtual void setTime(std::uint32_t ms);
    // Where counting up stops: the longest time a game file holds.
    static constexpr std::uint32_t kMaxTime = 2147483647u;

    std::uint32_t timeMs = 0;
    bool countDown = false;
    bool paused = false;
    ClockListener* listener = nullptr;  // not owned
};

// The text of a time in ms, on the clock and in the hall of fame: "m:ss"
// under an hour, "h:mm:ss" from an hour on (fractions of a second dropped).
std::string formatClock(std::uint32_t ms);
