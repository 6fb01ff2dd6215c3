#include "sprites/hslider_sprite.h"

#include <algorithm>

HSliderSprite::HSliderSprite() { inputFlags = wantsMotion | wantsButtons; }

HSliderSprite::~HSliderSprite() = default;

bool HSliderSprite::onMouseMove(int px, int, bool noButton) {
    if (noButton) {
        dragging = false;
        return false;
    }
    if (!dragging) return false;
    moveKnob(px);
    return true;
}

bool HSliderSprite::onMouseDown(int px, int py) {
    if (Sprite::hitTest(px, py))
        dragging = true;
    else
        moveKnob(px);
    return true;
}

bool HSliderSprite::onMouseUp(int, int) {
    dragging = false;
    return true;
}

bool HSliderSprite::hitTest(int px, int py) const {
    if (Sprite::hitTest(px, py)) return true;
    return track.x <= px && px < track.x + track.w && track.y <= py && py < track.y + track.h;
}

float HSliderSprite::value() const {
    if (maxX == minX) return 0.0f;  // a track of no length has one position
    return static_cast<float>(x - minX) / static_cast<float>(maxX - minX);
}

void HSliderSprite::setValue(float v) {
    const float clamped = v > 0.0f ? std::min(v, 1.0f) : 0.0f;  // NaN too goes to 0
    x = static_cast<int>(static_cast<float>(maxX - minX) * clamped + static_cast<float>(minX));
}

void HSliderSprite::addListener(Listener* listener) { listeners.add(listener); }

void HSliderSprite::moveKnob(int px) {
    const int newX = std::min(std::max(px, minX), maxX);
    if (newX == x) return;
    x = newX;
    listeners.tellEach([this](Listener& l) { l.sliderChanged(*this); });
}
