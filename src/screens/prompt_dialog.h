// SPDX-License-Identifier: GPL-3.0-or-later
// A modal one-line text prompt: a picture, a text field and an Enter
// button over the darkened screen. It takes input as soon as it is shown
// and swallows every event while open. Enter and Return accept a text that
// is more than spaces; Escape cancels. The owner reads `accepted` once the
// dialog has closed.
#pragma once

#include <cstdint>
#include <string>

#include "core/child_list.h"
#include "core/tde.h"
#include "screens/picture_words.h"
#include "sprites/button_sprite.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

class PromptDialog : public TDE, public ButtonSprite::Listener {
public:
    PromptDialog();
    ~PromptDialog() override;

    // While open: panel, text, Enter button.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // The children's while open, else forever.
    std::uint32_t restTime() const override { return isOpen ? children.restTime() : kRestForever; }
    // While open: dimmer, panel, text, Enter button.
    void draw() override;
    // While open: Escape cancels; keys go to the text; Return or keypad
    // Enter with a name accepts; other events go to the Enter button, then
    // the panel. True for every event while open.
    bool handleEvent(const InputEvent& event) override;

    // While open: the Enter button.
    void settleAt(const Point& pointer) override;

    // Sets the text, then shows.
    virtual void open(const std::string& s);
    // Opens with the text as it is; the Enter button works only with a name.
    virtual void show();
    // Closes without an answer: `accepted` stays false.
    virtual void close();

    // The Enter button accepts.
    bool buttonClicked(ButtonSprite& button) override;

    bool isOpen = false;
    bool accepted = false;  // the last close was an accepted name, not a cancel
    Sprite panel;
    ButtonSprite enterButton;
    TextSprite text;

private:
    void updateEnterButton();
    void accept();

    PictureWords words{&panel};  // the panel's heading
    ChildList children{&panel, &words, &text, &enterButton};  // in drawing order
};
