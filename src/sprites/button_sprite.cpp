// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/button_sprite.h"


#include "audio/sound.h"
#include "audio/sound_table.h"
#include "core/settings.h"
#include "render/display_list.h"
#include "render/image_cache.h"

namespace {

// Mouse moves reach a new state through changeState and presses through pressTransition; both end
// in setState, which updates the picture, the input flags and the glow timer together. Drawing and
// restTime then work from the state and the timer alone. settleAt goes round this path, which is
// how it avoids sounds and fades.
int index(ButtonState s) { return static_cast<int>(s); }

}  // namespace

bool isLit(ButtonState s) { return s == ButtonState::Over || s == ButtonState::Down; }

ButtonSprite::ButtonSprite() { inputFlags = wantsMotion | wantsButtons; }

ButtonSprite::~ButtonSprite() = default;

void ButtonSprite::tick(std::uint32_t now, std::uint32_t dt) {
    Sprite::tick(now, dt);
    glowTimer += dt;
}

std::uint32_t ButtonSprite::restTime() const {
    // Without a loaded glow nothing here restarts the timer, and its initial 1024 lies past both
    // fades, so such a button never counts as fading.
    const bool fading = isLit(state) ? glowTimer < kGlowFadeIn : state == ButtonState::Up && glowTimer < kGlowFadeOut;
    return fading ? 0 : Sprite::restTime();
}

std::uint8_t ButtonSprite::glowOpacity() const {
    // Rises linearly while lit: 75 ms in, 75 * 255 / 150 gives 127. After a return to Up it falls
    // the same way over the longer time: at 100 ms, 300 * 255 / 400 gives 191. Off has no glow.
    if (isLit(state)) return glowTimer >= kGlowFadeIn ? 255 : static_cast<std::uint8_t>(glowTimer * 255 / kGlowFadeIn);
    if (state == ButtonState::Up && glowTimer < kGlowFadeOut)
        return static_cast<std::uint8_t>((kGlowFadeOut - glowTimer) * 255 / kGlowFadeOut);
    return 0;
}

bool ButtonSprite::glowLoaded() const { return glow && glow->isLoaded(); }

void ButtonSprite::draw() {
    Sprite::draw();
    if (image && image->isLoaded()) drawCaption(caption, state, Point(x, y));
    if (!glowLoaded() || (settings().effectsLevel < kGlowEffectsLevel && !keyFocused)) return;
    const std::uint8_t opacity = glowOpacity();
    if (opacity == 0) return;
    displayList().submit(makeCmd(Rect(x, y, glow->width(), glow->height()), kSurf, kAdditive, glow, 255, opacity));
}

bool ButtonSprite::onMouseMove(int px, int py, bool noButton) {
    if (!isEnabled()) return false;
    ButtonState target;
    if (hitTest(px, py)) {
        // Moving onto the button with a mouse button held shows it Down, so a release there
        // completes a click even if the press began elsewhere.
        target = noButton ? ButtonState::Over : ButtonState::Down;
    } else {
        // A pointer passing outside an idle button ends here, without running setState.
        if (state == ButtonState::Up) return false;
        target = ButtonState::Up;
    }
    return changeState(target);
}

bool ButtonSprite::onMouseDown(int, int) {
    if (!isEnabled()) return false;
    pressTransition(ButtonState::Down);
    return true;
}

bool ButtonSprite::onMouseUp(int, int) {
    if (!isEnabled()) return false;
    pressTransition(ButtonState::Over);
    return true;
}

bool ButtonSprite::hitTest(int px, int py) const {
    const Image* picture = images[index(state)];
    // A state without a loaded picture borrows the area of the first loaded one; with none loaded,
    // nothing can be hit.
    if (!picture || !picture->isLoaded()) {
        picture = nullptr;
        for (const Image* candidate : images) {
            if (candidate && candidate->isLoaded()) {
                picture = candidate;
                break;
            }
        }
    }
    if (!picture) return false;
    return x <= px && px < x + picture->width() && y <= py && py < y + picture->height();
}

void ButtonSprite::settleAt(const Point& pointer) {
    if (!isEnabled()) return;
    // The fields are written directly, so the image has to be changed along with the state here.
    state = hitTest(pointer.x, pointer.y) ? ButtonState::Over : ButtonState::Up;
    image = images[index(state)];
    glowTimer = kGlowFadeIn + kGlowFadeOut;  // fully lit, or long faded out
}

void ButtonSprite::loadImage() {
    for (Image* picture : images)
        if (picture) imageCache().load(picture);
}

void ButtonSprite::unloadImage() {
    for (Image* picture : images)
        if (picture) imageCache().unload(picture);
}

void ButtonSprite::setEnabled(bool on) {
    if (on)
        enable();
    else
        disable();
}

bool ButtonSprite::isEnabled() const { return state != ButtonState::Off; }

// Moving between Over and Down matches neither branch, so the glow keeps its level through a
// press. The timer is also left alone when the button is Off or has no loaded glow.
void ButtonSprite::stateChanged(ButtonState old) {
    if (!isEnabled() || !glowLoaded()) return;
    if (!isLit(old) && isLit(state))
        glowTimer = 0;  // starts to fade in
    else if (isLit(old) && state == ButtonState::Up)
        glowTimer = 0;  // starts to fade out
}

void ButtonSprite::setState(ButtonState s) {
    const ButtonState old = state;
    state = s;
    if (s != ButtonState::Over) keyFocused = false;
    image = images[index(s)];
    // An Off button stops asking for mouse input and so cannot leave Off by itself; the next
    // setState to another state restores both flags.
    if (s == ButtonState::Off)
        inputFlags &= static_cast<std::uint8_t>(~(wantsMotion | wantsButtons));
    else
        inputFlags |= wantsMotion | wantsButtons;
    // Runs after the state is stored, since stateChanged compares the old state with the current
    // one.
    stateChanged(old);
    // Only buttons that glow make a sound when the pointer arrives.
    if (isEnabled() && glowLoaded() && !isLit(old) && isLit(s)) playHoverSound();
}

bool ButtonSprite::changeState(ButtonState s) {
    const bool differs = s != state;
    if (differs) visualChanged = true;
    // Runs even when the state is the same, which refreshes the picture from the table.
    setState(s);
    return differs;
}

void ButtonSprite::disable() { setState(ButtonState::Off); }

// Goes to Up from any state, so enabling a button that is already lit makes its glow fade out.
void ButtonSprite::enable() { setState(ButtonState::Up); }

void ButtonSprite::pressTransition(ButtonState s) {
    const ButtonState old = state;
    setState(s);
    // A click needs the button to be Down at the release. If the pointer slid off first,
    // onMouseMove has already set it to Up, and no sound or listener call follows.
    if (old != ButtonState::Down || state != ButtonState::Over) return;
    playClickSound();
    // Every listener hears of the click, whatever the earlier ones answered.
    listeners.tellEach([this](Listener& l) { l.buttonClicked(*this); });
}

void ButtonSprite::addListener(Listener* listener) { listeners.add(listener); }

void ButtonSprite::playClickSound() { playSound(buttonDownSound()); }

void ButtonSprite::playHoverSound() { playSound(buttonOverSound()); }
