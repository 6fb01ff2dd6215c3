// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/quit_dialog.h"

#include "render/image_cache.h"
#include "screens/dialog_support.h"

void QuitDialog::load(ImageCache& cache) {
    panel.image = cache.getPreloaded(".i/menu/popup_quit_bg.png");
    setButtonPictures(yesButton, cache, {".i/menu/popup_quit", false, kPopupGlow});
    setButtonPictures(noButton, cache, kCancelPictures);
    yesButton.setState(ButtonState::Up);
    noButton.setState(ButtonState::Up);
    // Loaded now rather than left to the preloader, so the question can be
    // asked at any moment.
    panel.loadImage();
    yesButton.loadImage();
    noButton.loadImage();
}
