#include "screens/quit_dialog.h"

#include "render/image_cache.h"
#include "screens/dialog_support.h"

void QuitDialog::load(ImageCache& cache) {
    panel.image = cache.getPreloaded(".i/menu/popup_quit_bg.png");
    setButtonPictures(yesButton, cache, ".i/menu/popup_quit_up.png", ".i/menu/popup_quit_over.png",
                      ".i/menu/popup_quit_down.png", "", ".i/menu/popup_glow.png");
    setButtonPictures(noButton, cache, ".i/menu/popup_cancel_up.png", ".i/menu/popup_cancel_over.png",
                      ".i/menu/popup_cancel_down.png", "", ".i/menu/popup_glow.png");
    yesButton.setState(ButtonState::Up);
    noButton.setState(ButtonState::Up);
    // Loaded now rather than left to the preloader, so the question can be
    // asked at any moment.
    panel.loadImage();
    yesButton.loadImage();
    noButton.loadImage();
}
