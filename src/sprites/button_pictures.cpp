// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/button_pictures.h"

namespace {

// In the order of ButtonState, whose value is the index.
const char* const kSuffix[ButtonSprite::kStateCount] = {"_up.png", "_over.png", "_down.png", "_off.png"};

}  // namespace

std::string buttonPicturePath(const std::string& stem, ButtonState state) {
    return stem + kSuffix[static_cast<int>(state)];
}

void setButtonPictures(ButtonSprite& button, ImageCache& cache, const ButtonPictures& pictures, PictureGetter get) {
    // Off is the last state, so lowering the count by one leaves out just its picture.
    int count = pictures.hasOff ? ButtonSprite::kStateCount : ButtonSprite::kStateCount - 1;
    // A null stem must not reach buttonPicturePath, whose std::string cannot be made from null;
    // with a count of 0 all four slots are cleared instead.
    if (!pictures.stem) count = 0;
    for (int s = 0; s < ButtonSprite::kStateCount; ++s)
        button.images[s] = s < count ? (cache.*get)(buttonPicturePath(pictures.stem, static_cast<ButtonState>(s))) : nullptr;
    button.glow = pictures.glow ? (cache.*get)(pictures.glow) : nullptr;
    button.caption = pictures.stem ? letterCaption(findCaption(pictures.stem)) : LetteredCaption{};
}

// The pictures have to be in place before setState, which copies the one for Up into the sprite's
// shown image.
void setUpButton(ButtonSprite& button, ImageCache& cache, const ButtonPictures& pictures, Point at, PictureGetter get) {
    setButtonPictures(button, cache, pictures, get);
    button.setPositionPoint(at);
    button.setState(ButtonState::Up);
}

// Changes the table only; the shown image follows at the button's next setState.
void setSharedPicture(ButtonSprite& button, Image* picture, std::initializer_list<ButtonState> states) {
    for (ButtonState s : states) button.images[static_cast<int>(s)] = picture;
}
