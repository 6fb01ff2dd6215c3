// A modal one-line text prompt: a picture, a text field and an Enter
// button over the darkened screen. It takes input as soon as it is shown
// and swallows every event while open. There is no cancel result: the
// owner takes whatever the text holds when the dialog closes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "core/child_list.h"
#include "core/tde.h"
#include "sprites/button_sprite.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

class PromptDialog : public TDE, public ButtonSprite::Listener {
public:
    PromptDialog();
    ~PromptDialog() override;

    // While open: panel, text, Enter button.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // While open: dimmer, panel, text, Enter button.
    void draw(SDL_Surface* target) override;
    // While open: Escape closes; keys go to the text; Return or keypad
    // Enter with a non-empty text closes; other events go to the Enter
    // button, then the panel. True for every event while open.
    bool handleEvent(const SDL_Event* event) override;

    // Sets the text, then shows.
    virtual void open(const std::string& s);
    // Opens with the text as it is; the Enter button works only with a text.
    virtual void show();
    virtual void close();

    // The Enter button closes the dialog.
    bool buttonClicked(ButtonSprite& button) override;

    bool isOpen = false;
    Sprite panel;
    ButtonSprite enterButton;
    TextSprite text;

private:
    void updateEnterButton();

    ChildList children{&panel, &text, &enterButton};  // in drawing order
};
