// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/new_player_screen.h"

#include "playerdata/player_roster.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "screens/dialog_support.h"
#include "screens/choose_player_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_stack.h"
#include "sprites/button_pictures.h"

namespace {

constexpr int kContinueX = 313, kContinueY = 660;
constexpr int kNameX = 512, kNameY = 334;
constexpr int kCaretY = 322;

}  // namespace

NewPlayerScreen::NewPlayerScreen() {
    children.add({&background, &words, &nameEntry, &continueButton});
    continueButton.addListener(this);
    focus.setItems({&fieldFocus, &continueButton});
    focus.setArrowsMove(false);  // the arrows belong to the field
    focus.setHome(0);            // makes the field editable
}

void NewPlayerScreen::load(ImageCache& cache) {
    background.image = cache.getLazy(".i/menu/newplayer_bg.jpg");
    background.setPosition(0, 0);
    setButtonPictures(continueButton, cache, {".i/menu/continue", true, kMenuGlow});
    continueButton.setPosition(kContinueX, kContinueY);
    continueButton.disable();
    nameEntry.font = &menuFont();
    nameEntry.alignment = TextSprite::kAlignCentre;
    nameEntry.setPosition(kNameX, kNameY);
    nameEntry.maxLength = kMaxNameLength;
    // The caret's x follows the end of the text as the field draws.
    nameEntry.caret.image = cache.getPreloaded(".i/menu/cursor.png");
    nameEntry.caret.setPosition(kNameX, kCaretY);
}

void NewPlayerScreen::onPushed() {
    focus.clear();
    background.loadImage();
}

void NewPlayerScreen::onPopped() { background.unloadImage(); }

bool NewPlayerScreen::handleEvent(const InputEvent& event) {
    if (event.isKeyDown(Key::Escape)) return true;
    if (focus.handleEvent(event)) return true;
    // Only the field with the focus takes keys.
    if (nameEntry.handleEvent(event)) {
        // Only a change of availability touches the button, so a lit button
        // under the pointer stays lit while the player types.
        const bool wanted = !playerNameFrom(nameEntry.text).empty();
        if (continueButton.isEnabled() != wanted) continueButton.setEnabled(wanted);
        return true;
    }
    // The field keeps Return to itself while it is empty.
    if (event.isKeyDown(Key::Return) || event.isKeyDown(Key::KeypadEnter)) {
        acceptName();
        return true;
    }
    return continueButton.handleEvent(event) || background.handleEvent(event);
}

bool NewPlayerScreen::buttonClicked(ButtonSprite& button) {
    if (&button != &continueButton) return false;
    acceptName();
    return true;
}

void NewPlayerScreen::acceptName() {
    const std::string name = playerNameFrom(nameEntry.text);
    if (name.empty()) return;
    PlayerProfile& player = playerRoster().current();
    if (player.isEmpty) forgetPlayerRecords(playerRoster().currentIndex());
    player.name = name;
    player.isEmpty = false;
    switchScreen(&mainMenuScreen());
    refreshWelcome();
}

NewPlayerScreen& newPlayerScreen() {
    static NewPlayerScreen* screen = new NewPlayerScreen();  // lives until exit
    return *screen;
}
