#include "screens/how_to_play_screen.h"

#include "render/image_cache.h"
#include "screens/dialog_support.h"
#include "screens/play_screen.h"

namespace {

const Point kLeavePosition(313, 670);
const Point kBoxPosition(13, 692);
// The box's caption is part of the page picture; a click on it counts too.
const Rect kBoxHitRect(0, 0, 271, 54);

const char* const kMainMenuPictures[3] = {".i/menu/mainmenu_up.png", ".i/menu/mainmenu_over.png",
                                          ".i/menu/mainmenu_down.png"};
const char* const kContinuePictures[3] = {".i/menu/continue_up.png", ".i/menu/continue_over.png",
                                          ".i/menu/continue_down.png"};

}  // namespace

void HowToPlayScreen::load(ImageCache& cache) {
    if (pages.empty()) pages.push_back(new Sprite(cache.getLazy(kPagePath), 0, 0));
    setButtonPictures(leaveButton, cache, kMainMenuPictures[0], kMainMenuPictures[1], kMainMenuPictures[2], "",
                      ".i/menu/menu_glow.png");
    leaveButton.setPositionPoint(kLeavePosition);
    leaveButton.setState(ButtonState::Up);
    showCheckbox.uncheckedImage = nullptr;
    showCheckbox.checkedImage = cache.getPreloaded(".i/menu/checkbox.png");
    showCheckbox.setPositionPoint(kBoxPosition);
    showCheckbox.setChecked(true);
    showCheckbox.hitRect = kBoxHitRect;
}

void HowToPlayScreen::onPushed() {
    const char* const* pictures = nextScreen() == &playScreen() ? kContinuePictures : kMainMenuPictures;
    ImageCache& cache = imageCache();
    for (int s = 0; s < 3; ++s) leaveButton.images[s] = cache.getLoaded(pictures[s]);
    leaveButton.setState(ButtonState::Up);
    HowToPlayBase::onPushed();
}

HowToPlayScreen& howToPlayScreen() {
    static HowToPlayScreen* screen = new HowToPlayScreen();  // lives until exit
    return *screen;
}
