// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/checkbox_sprite.h"


#include "render/display_list.h"
#include "render/image_cache.h"

// A mouse press and a key press both toggle through changeChecked, which stores the value with
// setChecked and tells the listeners only of a real change. hitArea gives the rectangle for both
// clicking and placing the focus light. The box asks for button events but not motion, as it has
// no hover look.
CheckboxSprite::CheckboxSprite() { inputFlags = wantsButtons; }

CheckboxSprite::~CheckboxSprite() = default;

bool CheckboxSprite::onMouseDown(int, int) {
    changeChecked(!checked);
    return true;
}

bool CheckboxSprite::hitTest(int px, int py) const {
    const Rect area = hitArea();
    return area.x <= px && px < area.x + area.w && area.y <= py && py < area.y + area.h;
}

void CheckboxSprite::draw() {
    Sprite::draw();
    if (!focused || !focusImage || !focusImage->isLoaded()) return;
    const Rect area = hitArea();
    // The light keeps its own picture's size; for a hit area at (100, 50) its top left goes to
    // (94, 44).
    displayList().submit(makeCmd(Rect(area.x - kFocusMargin, area.y - kFocusMargin, focusImage->width(),
                                      focusImage->height()),
                                 kSurf, kAdditive, focusImage, 255, 255));
}

void CheckboxSprite::loadImage() {
    for (Image* i : {uncheckedImage, checkedImage, focusImage})
        if (i) imageCache().load(i);
    // Selects the picture for the stored value again, without telling the listeners.
    setChecked(checked);
}

void CheckboxSprite::unloadImage() {
    for (Image* i : {uncheckedImage, checkedImage, focusImage})
        if (i) imageCache().unload(i);
}

bool CheckboxSprite::focusPress() {
    changeChecked(!checked);
    return true;
}

void CheckboxSprite::setChecked(bool b) {
    checked = b;
    image = b ? checkedImage : uncheckedImage;
}

void CheckboxSprite::addListener(Listener* listener) { listeners.add(listener); }

Rect CheckboxSprite::hitArea() const {
    // With the box at (200, 80), a hitRect of (-4, -2, 150, 30) gives (196, 78, 150, 30).
    if (hitRect) return Rect(x + hitRect->x, y + hitRect->y, hitRect->w, hitRect->h);
    return Rect(x, y, imageWidth(), imageHeight());
}

void CheckboxSprite::changeChecked(bool b) {
    // Kept before setChecked overwrites it. Listeners are called afterwards, so they find the new
    // value in the box.
    const bool old = checked;
    setChecked(b);
    if (checked == old) return;
    listeners.tellEach([this](Listener& l) { l.checkboxChanged(*this); });
}
