#include "screens/delete_dialog.h"

#include "render/image_cache.h"
#include "screens/dialog_support.h"

void DeleteDialog::load(ImageCache& cache) {
    panel.image = cache.getPreloaded(".i/menu/popup_deleteplayer_bg.png");
    setButtonPictures(yesButton, cache, ".i/menu/popup_delete_up.png", ".i/menu/popup_delete_over.png",
                      ".i/menu/popup_delete_down.png", "", ".i/menu/popup_glow.png");
    setButtonPictures(noButton, cache, ".i/menu/popup_cancel_up.png", ".i/menu/popup_cancel_over.png",
                      ".i/menu/popup_cancel_down.png", "", ".i/menu/popup_glow.png");
    yesButton.setPosition(202, 466);
    noButton.setPosition(523, 466);
    yesButton.setState(ButtonState::Up);
    noButton.setState(ButtonState::Up);
}
