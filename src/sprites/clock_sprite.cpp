// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/clock_sprite.h"

#include <algorithm>
#include <cstdio>

// Keeps a millisecond count and turns it into clock text only when the whole second changes. A
// tick of a running clock works out the new count and passes it to the virtual setTime, which
// clamps it, re-makes the text and tells the listener, so a subclass sees ticked time too.
// restTime tells how long the text will stay as it is.
std::string formatClock(std::uint32_t ms) {
    const unsigned hours = ms / 3600000u;
    const unsigned minutes = (ms % 3600000u) / 60000u;
    const unsigned seconds = (ms % 60000u) / 1000u;
    char buffer[24];
    if (hours == 0)
        std::snprintf(buffer, sizeof buffer, "%u:%02u", minutes, seconds);
    else
        std::snprintf(buffer, sizeof buffer, "%u:%02u:%02u", hours, minutes, seconds);
    return buffer;
}

ClockSprite::ClockSprite() { text = "0:00"; }

ClockSprite::ClockSprite(TextStyle* font, int x, int y, std::int32_t alignment)
    : TextSprite(font, x, y, alignment) {
    text = "0:00";
}

void ClockSprite::tick(std::uint32_t now, std::uint32_t dt) {
    if (!paused) {
        if (countDown) {
            if (timeMs == 0) return;
            setTime(dt >= timeMs ? 0 : timeMs - dt);
        } else {
            // Compares dt with the room left, since timeMs + dt could wrap; the inner min keeps
            // that room from going below zero.
            setTime(dt > kMaxTime - std::min(timeMs, kMaxTime) ? kMaxTime : timeMs + dt);
        }
    }
    TextSprite::tick(now, dt);
}

std::uint32_t ClockSprite::restTime() const {
    const std::uint32_t text = TextSprite::restTime();
    if (paused || (countDown && timeMs == 0)) return text;
    // Counting down from 5000 the text changes 1 ms later (4999 shows 0:04).
    const std::uint32_t next = countDown ? timeMs % 1000u + 1 : 1000u - timeMs % 1000u;
    return std::min(next, text);
}

void ClockSprite::setTime(std::uint32_t ms) {
    const std::uint32_t oldSecond = timeMs / 1000u;
    timeMs = std::min(ms, kMaxTime);
    ms = timeMs;
    // Going from 999 to 1000 passes on; from 1000 to 1999 it stops here, with timeMs already
    // stored.
    if (ms / 1000u == oldSecond) return;
    text = formatClock(ms);
    if (listener) listener->clockChanged(*this);
}
