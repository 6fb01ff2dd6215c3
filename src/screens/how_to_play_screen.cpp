// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/how_to_play_screen.h"

#include "render/image_cache.h"
#include "screens/dialog_support.h"
#include "screens/play_screen.h"
#include "sprites/button_pictures.h"

namespace {

const Point kLeavePosition(313, 670);
const Point kBoxPosition(13, 692);
// A click on the box's caption counts too.
const Rect kBoxHitRect(0, 0, 271, 54);

}  // namespace

void HowToPlayScreen::load(ImageCache& cache) {
    // A repeated load keeps the page it finds instead of adding a second one, so the screen stays
    // a single page without paging.
    if (pages.empty()) pages.push_back(new Sprite(cache.getLazy(kPagePath), 0, 0));
    setUpButton(leaveButton, cache, kMainMenuPictures, kLeavePosition);
    showCheckbox.uncheckedImage = nullptr;
    showCheckbox.checkedImage = cache.getPreloaded(".i/menu/checkbox.png");
    showCheckbox.setPositionPoint(kBoxPosition);
    showCheckbox.setChecked(true);
    showCheckbox.hitRect = kBoxHitRect;
    showCheckbox.focusImage = cache.getLazy(".i/menu/howtoplay_box_focus.png");
}

void HowToPlayScreen::onPushed() {
    // The next screen has to be set before this screen is pushed, because the button's look is
    // chosen here and not when the target changes.
    const ButtonPictures& look = nextScreen() == &playScreen() ? kContinuePictures : kMainMenuPictures;
    // Both looks share one button, so these three pictures are replaced on every push; otherwise
    // the look of the previous visit would remain.
    for (ButtonState s : {ButtonState::Up, ButtonState::Over, ButtonState::Down})
        leaveButton.images[static_cast<int>(s)] = imageCache().getLoaded(buttonPicturePath(look.stem, s));
    leaveButton.setState(ButtonState::Up);
    HowToPlayBase::onPushed();
}

void HowToPlayScreen::draw() {
    // Without a current page the title and rules are left out as well, but the controls are still
    // drawn, so the screen can be left.
    if (Sprite* p = page()) {
        p->draw();
        words.draw();
        rules.draw();
    }
    drawControls();
}

HowToPlayScreen& howToPlayScreen() {
    static HowToPlayScreen* screen = new HowToPlayScreen();  // lives until exit
    return *screen;
}
