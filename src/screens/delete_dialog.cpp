// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/delete_dialog.h"

#include "render/text_style.h"
#include "render/image_cache.h"
#include "screens/dialog_support.h"

// Turns the confirm dialog into the delete question, with its own pictures and the player's name
// drawn over the panel. openFor() sets the name before opening; the answer stays in the inherited
// result, and nothing is erased here.
DeleteDialog::DeleteDialog() : playerName(&menuFont(), 512, 292, TextSprite::kAlignCentre) {}

void DeleteDialog::load(ImageCache& cache) {
    panel.image = cache.getPreloaded(".i/menu/popup_deleteplayer_bg.png");
    setButtonPictures(yesButton, cache, {".i/menu/popup_delete", false, kPopupGlow});
    setButtonPictures(noButton, cache, kCancelPictures);
    // These equal the base constructor's places, such as 120 + 82 = 202.
    yesButton.setPosition(202, 466);
    noButton.setPosition(523, 466);
    yesButton.setState(ButtonState::Up);
    noButton.setState(ButtonState::Up);
}

void DeleteDialog::openFor(const std::string& name) {
    playerName.text = name;
    open();
}

void DeleteDialog::drawPanel() {
    ConfirmDialog::drawPanel();
    playerName.draw();
}
