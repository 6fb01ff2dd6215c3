// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/fade_sprite.h"

#include <algorithm>

#include "render/display_list.h"
#include "render/image_cache.h"

// Draws a picture with an opacity worked out from elapsed time. tick adds to elapsed, and draw
// goes through drawFaded, which asks currentAlpha for the opacity at that moment, so a setter
// called mid-fade shows at the next draw. delay, duration and elapsed together decide whether the
// fade is waiting, running or done, and restTime uses the same tests.
FadeSprite::FadeSprite() = default;

FadeSprite::FadeSprite(Image* image, int x, int y) : Sprite(image, x, y) {}

void FadeSprite::tick(std::uint32_t now, std::uint32_t dt) {
    Sprite::tick(now, dt);
    elapsed += dt;
}

std::uint32_t FadeSprite::restTime() const {
    // With a delay of 300 and 120 elapsed this gives 180; hasStarted is tested first because the
    // unsigned subtraction would wrap once elapsed passes delay.
    const std::uint32_t own = !hasStarted() ? delay - elapsed : isDone() ? kRestForever : 0;
    return std::min(own, Sprite::restTime());
}

void FadeSprite::draw() { drawFaded(image, getPosition()); }

std::uint8_t FadeSprite::getFromAlpha() const { return fromAlpha; }
std::uint8_t FadeSprite::getToAlpha() const { return toAlpha; }
std::uint32_t FadeSprite::getDuration() const { return duration; }
std::uint32_t FadeSprite::getDelay() const { return delay; }
void FadeSprite::setFromAlpha(std::uint8_t alpha) { fromAlpha = alpha; }
void FadeSprite::setToAlpha(std::uint8_t alpha) { toAlpha = alpha; }
void FadeSprite::setDuration(std::uint32_t ms) { duration = ms; }
void FadeSprite::setDelay(std::uint32_t ms) { delay = ms; }
void FadeSprite::restart() { elapsed = 0; }
bool FadeSprite::isDone() const { return elapsed >= delay + duration; }
bool FadeSprite::hasStarted() const { return elapsed >= delay; }

std::uint8_t FadeSprite::currentAlpha() const {
    if (!hasStarted()) return fromAlpha;
    // Tested before the division, so a fade of duration 0 never divides.
    if (isDone()) return toAlpha;
    const float p = static_cast<float>(static_cast<double>(elapsed - delay) / static_cast<double>(duration));
    const float from = fromAlpha;
    const float to = toAlpha;
    // From 255 to 0 with delay 200, duration 1000 and 450 elapsed, p is 0.25 and 191.25 is cut to
    // 191.
    const int a = static_cast<int>(from + (to - from) * p);
    return static_cast<std::uint8_t>(a & 0xFF);
}

void FadeSprite::drawFaded(Image* img, Point position) {
    if (!img) return;
    displayList().submit(makeCmd(Rect(position.x, position.y, img->width(), img->height()), kSurf, kAlpha, img, 0,
                                 currentAlpha()));
}

FadeInSprite::FadeInSprite(Image* image, int x, int y) : FadeSprite(image, x, y) {
    fromAlpha = 0;
    toAlpha = 255;
}

// The effectors stay behind: other owns and deletes them.
FadeInSprite::FadeInSprite(const Sprite& other) : FadeInSprite(other.image, other.x, other.y) {}
