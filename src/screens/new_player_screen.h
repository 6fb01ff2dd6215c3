// SPDX-License-Identifier: GPL-3.0-or-later
// The new-player screen of the very first run: asks for the first name.
// There is no way back from it; a name and Return or Continue lead on to
// the main menu. Tab moves the focus between the name field, which takes
// the typing while it has the focus, and Continue.
#pragma once

#include <cstdint>

#include "core/child_list.h"
#include "core/tde.h"
#include "playerdata/player_profile.h"
#include "screens/menu_music.h"
#include "screens/picture_words.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

class NewPlayerScreen : public MenuTDE, public ButtonSprite::Listener {
public:
    // The longest name the player files hold.
    static constexpr int kMaxNameLength = static_cast<int>(PlayerProfile::kMaxNameLength);

    // Makes the name field editable, listens to Continue and lists the widgets.
    NewPlayerScreen();

    // Pictures and places; the Continue button starts disabled.
    void load(ImageCache& cache) override;
    void onPushed() override;   // loads the background; the field has the focus
    void onPopped() override;   // frees it
    // Escape does nothing; Tab moves the focus; keys edit the name while the
    // field has it; Return accepts a non-empty name (or presses Continue).
    bool handleEvent(const InputEvent& event) override;

    // Continue accepts the name.
    bool buttonClicked(ButtonSprite& button) override;

    Sprite background;
    PictureWords words{".i/menu/newplayer_bg.jpg"};  // the background's title and captions
    ButtonSprite continueButton;
    TextSprite nameEntry;

private:
    // The typed text names the current player, who now exists; on to the main menu.
    void acceptName();

    FieldFocus fieldFocus{nameEntry};
    FocusRing focus;  // the field (home) and Continue; Tab only
};

// The one screen, built on first use and kept until exit.
NewPlayerScreen& newPlayerScreen();
