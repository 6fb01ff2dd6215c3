// SPDX-License-Identifier: GPL-3.0-or-later
// A push button: four state pictures, its caption lettered over them, an additive glow that fades in while
// the pointer is on it and out when it leaves, hover and click sounds, and
// listeners told of every click. It reacts to the mouse only.
#pragma once

#include <cstdint>

#include "sprites/button_caption.h"
#include "sprites/listener_list.h"
#include "sprites/sprite.h"

class Image;

// The look and the logical state of a button; indexes ButtonSprite::images.
enum class ButtonState : std::int32_t { Up = 0, Over = 1, Down = 2, Off = 3 };

class ButtonSprite : public Sprite {
public:
    // Told of clicks. True when the listener recognised the button and acted;
    // the button itself ignores the result.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual bool buttonClicked(ButtonSprite& button) = 0;
    };

    static constexpr int kStateCount = 4;
    static constexpr std::uint32_t kGlowFadeIn = 150;   // ms to full glow
    static constexpr std::uint32_t kGlowFadeOut = 400;  // ms back to none
    static constexpr float kGlowEffectsLevel = 0.15f;   // least effects level that shows a glow

    ButtonSprite();
    ~ButtonSprite() override;

    // The effectors, then the glow timer advances.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // 0 while the glow fades in or out, else the sprite's.
    std::uint32_t restTime() const override;
    // The state's picture, its caption in the state's look, then the glow over them.
    void draw() override;
    bool onMouseMove(int px, int py, bool noButton) override;
    bool onMouseDown(int px, int py) override;
    bool onMouseUp(int px, int py) override;
    // Inside the current state's picture, or else the first loaded one of
    // Up, Over, Down, Off: an invisible hot spot is clickable over its Over picture.
    bool hitTest(int px, int py) const override;
    // Up, or Over when the pointer is on it, at once and without a sound or
    // a fading glow; a disabled button stays off.
    void settleAt(const Point& pointer) override;
    // Loads / frees the state pictures that are present; the glow is left alone.
    void loadImage() override;
    void unloadImage() override;

    virtual void setEnabled(bool on);
    virtual bool isEnabled() const;
    // Glow-timer bookkeeping after a state change from `old`.
    virtual void stateChanged(ButtonState old);
    // The one place a state changes: picture, input flags, glow, hover sound.
    virtual void setState(ButtonState s);
    // setState, and flags the main loop to draw first when the state differs.
    virtual bool changeState(ButtonState s);
    virtual void disable();
    virtual void enable();
    // A state change caused by a mouse button; Down -> Over completes a click.
    virtual void pressTransition(ButtonState s);
    // Not owned; called in the order added.
    virtual void addListener(Listener* listener);
    virtual void playClickSound();
    virtual void playHoverSound();

    // The glow's opacity for the current state and timer; 0 draws none.
    std::uint8_t glowOpacity() const;
    bool glowLoaded() const;

    ButtonState state = ButtonState::Up;
    Image* images[kStateCount] = {};  // by ButtonState; owned by the image cache
    Image* glow = nullptr;            // owned by the image cache
    LetteredCaption caption;          // none without words
    ListenerList<Listener> listeners;
    // ms since the glow last started to fade in or out; a new button shows none.
    std::uint32_t glowTimer = 1024;
    // The keyboard focus is on it (set by the focus ring, cleared when the
    // button leaves the Over state): its glow then shows at every effects
    // level, since for a button whose glow is its only hover look it is the
    // one sign of where the keys go.
    bool keyFocused = false;
};

// True for the states that show the button lit: Over and Down.
bool isLit(ButtonState s);
