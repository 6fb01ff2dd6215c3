// SPDX-License-Identifier: GPL-3.0-or-later
// A sprite drawn with an opacity that holds fromAlpha for `delay` ms, moves
// linearly to toAlpha over `duration` ms and then holds toAlpha.
// FadeInSprite is the same preset to fade from transparent to opaque.
#pragma once

#include <cstdint>

#include "sprites/sprite.h"

class FadeSprite : public Sprite {
public:
    FadeSprite();
    FadeSprite(Image* image, int x, int y);

    // The effectors, then elapsed += dt.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // The rest of the delay, 0 while fading, then the sprite's.
    std::uint32_t restTime() const override;
    void draw() override;

    virtual std::uint8_t getFromAlpha() const;
    virtual std::uint8_t getToAlpha() const;
    virtual std::uint32_t getDuration() const;
    virtual std::uint32_t getDelay() const;
    virtual void setFromAlpha(std::uint8_t alpha);
    virtual void setToAlpha(std::uint8_t alpha);
    virtual void setDuration(std::uint32_t ms);
    virtual void setDelay(std::uint32_t ms);
    // Back to the start of the delay.
    virtual void restart();
    virtual bool isDone() const;
    virtual bool hasStarted() const;
    // Submits `image` at `position` with the opacity of the current time.
    virtual void drawFaded(Image* image, Point position);

    // The opacity drawFaded uses now.
    std::uint8_t currentAlpha() const;

    std::uint8_t fromAlpha = 255;
    std::uint8_t toAlpha = 0;
    std::uint32_t delay = 0;
    std::uint32_t duration = 1000;
    std::uint32_t elapsed = 0;
};

class FadeInSprite : public FadeSprite {
public:
    FadeInSprite(Image* image, int x, int y);
    // Takes image and position from another sprite.
    explicit FadeInSprite(const Sprite& other);
    // Also only image and position: the copy starts its fade from the beginning.
    FadeInSprite(const FadeInSprite& other) : FadeInSprite(static_cast<const Sprite&>(other)) {}
};
