// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/blink_sprite.h"

BlinkSprite::BlinkSprite(std::uint32_t onTime, std::uint32_t offTime) : onTime(onTime), offTime(offTime) {}

BlinkSprite::BlinkSprite(Image* image, int x, int y, std::uint32_t onTime, std::uint32_t offTime)
    : Sprite(image, x, y), onTime(onTime), offTime(offTime) {}

void BlinkSprite::tick(std::uint32_t, std::uint32_t dt) {
    elapsed += dt;
    const std::uint32_t cycle = onTime + offTime;
    // An empty cycle would divide by zero; such a sprite simply never shows.
    visible = cycle != 0 && elapsed % cycle < onTime;
}

std::uint32_t BlinkSprite::restTime() const {
    const std::uint32_t cycle = onTime + offTime;
    if (cycle == 0 || offTime == 0 || onTime == 0) return kRestForever;  // never changes
    const std::uint32_t at = elapsed % cycle;
    // With 500 ms on and 300 off, an elapsed time of 620 lies in the hidden part and leaves 180
    // ms.
    return at < onTime ? onTime - at : cycle - at;
}

void BlinkSprite::draw() {
    if (visible) Sprite::draw();
}
