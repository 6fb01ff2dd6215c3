// SPDX-License-Identifier: GPL-3.0-or-later
// A modal yes/no question: a picture with two buttons over the darkened
// screen. The owner keeps it as a member, forwards tick, draw and events
// to it while it is open, and reads `result` once `isOpen` turns false.
// For its first 500 ms after opening it ignores every event, so a click or
// key meant for the screen underneath does not answer it.
#pragma once

#include <cstdint>

#include "core/child_list.h"
#include "core/tde.h"
#include "screens/picture_words.h"
#include "sprites/button_pictures.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"

class ConfirmDialog : public TDE, public ButtonSprite::Listener {
public:
    // Input is taken only once the dialog has been open longer than this.
    static constexpr std::uint32_t kDeafTime = 500;

    ConfirmDialog();
    ~ConfirmDialog() override;

    // While open: the time since open, then panel and both buttons.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // 0 while open (its time since opening counts), else forever.
    std::uint32_t restTime() const override { return isOpen ? 0 : kRestForever; }
    // While open: dimmer, panel, buttons.
    void draw() override;
    // Escape answers no; Space, Return and keypad Enter answer yes; anything
    // else goes to the yes button, the no button, the panel. False while
    // closed or still deaf.
    bool handleEvent(const InputEvent& event) override;
    // Loads the pictures already assigned to the panel and both buttons.
    void load(ImageCache& cache) override;
    // While open: both buttons.
    void settleAt(const Point& pointer) override;

    virtual void open();
    // True once the dialog has been open for more than kDeafTime.
    virtual bool acceptsInput() const;
    virtual void drawDimmer();
    virtual void drawPanel();
    virtual void drawButtons();
    virtual void close(bool answer);

    // The yes button answers yes, the no button no; false while closed.
    bool buttonClicked(ButtonSprite& button) override;

    bool isOpen = false;
    bool result = false;  // the last answer: true = yes, false = no or cancelled
    Sprite panel;
    PictureWords words{&panel};  // the panel's heading and line
    ButtonSprite yesButton;
    ButtonSprite noButton;
    FocusRing focus;  // Tab, arrows, Return and Space over the buttons
    std::uint32_t elapsed = 0;  // ms since open

protected:
    // The panel's picture, the yes button's and Cancel's, all loaded at once
    // so the question can be asked at any moment.
    void loadQuestion(ImageCache& cache, const char* panelPath, const ButtonPictures& yes);

private:
    ChildList children{&panel, &yesButton, &noButton};
};
