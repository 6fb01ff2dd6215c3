// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/hslider_sprite.h"

#include <algorithm>
#include <cmath>
#include <cmath>

#include "render/image_cache.h"

// Turns pointer and key input into a knob position between minX and maxX and tells the listeners
// when it changes. The flags set here let Sprite::handleEvent pass motion and buttons on; a press
// on the knob starts a drag, a press on the track moves the knob at once, and a release settles
// it. Pointer and key moves go through moveKnob, while setValue places the knob silently.
HSliderSprite::HSliderSprite() { inputFlags = wantsMotion | wantsButtons; }

HSliderSprite::~HSliderSprite() = default;

bool HSliderSprite::onMouseMove(int px, int, bool noButton) {
    if (noButton) {
        // Catches a release outside the slider, which Sprite::handleEvent does not pass to
        // onMouseUp.
        if (dragging) settle();
        dragging = false;
        return false;
    }
    if (!dragging) return false;
    moveKnob(px);
    return true;
}

bool HSliderSprite::onMouseDown(int px, int py) {
    // The base test covers the knob alone; the slider's own hitTest takes in the track too.
    if (Sprite::hitTest(px, py))
        dragging = true;
    else
        moveKnob(px);
    return true;
}

bool HSliderSprite::onMouseUp(int, int) {
    dragging = false;
    settle();
    return true;
}

void HSliderSprite::settle() {
    if (keptSteps <= 0) return;
    const double step = static_cast<double>(std::lround(static_cast<double>(value()) * keptSteps));
    const int before = x;
    // With keptSteps 4, minX 0 and maxX 200, x 57 is value 0.285, step 1, and lands on 50.
    setValue(static_cast<float>(step / keptSteps));
    if (x != before) listeners.tellEach([this](Listener& l) { l.sliderChanged(*this); });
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

void HSliderSprite::loadImage() {
    Sprite::loadImage();
    if (litImage) imageCache().load(litImage);
}

void HSliderSprite::unloadImage() {
    Sprite::unloadImage();
    if (litImage && litImage->isLoaded()) imageCache().unload(litImage);
}

void HSliderSprite::showFocus(bool on) {
    // A second swap would bring the plain knob back, so a repeated call must do nothing.
    if (on == focused) return;
    focused = on;
    if (litImage) std::swap(image, litImage);
}

bool HSliderSprite::focusKey(const InputEvent& key) {
    if (key.kind != EventKind::KeyDown) return false;
    if (key.key != Key::Left && key.key != Key::Right) return false;
    // At 512 of 0 to 1024 the place is 10; Right makes it 11, and 563.2 rounds to 563.
    const int place = static_cast<int>(std::lround(value() * kKeySteps)) + (key.key == Key::Right ? 1 : -1);
    const int clamped = std::clamp(place, 0, kKeySteps);
    byKey = true;
    moveKnob(minX + static_cast<int>(std::lround(static_cast<double>(maxX - minX) * clamped / kKeySteps)));
    byKey = false;
    // True even at an end of the track, so the key does not move the ring's focus.
    return true;
}
