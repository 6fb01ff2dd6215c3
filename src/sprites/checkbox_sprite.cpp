#include "sprites/checkbox_sprite.h"


#include "render/image_cache.h"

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

void CheckboxSprite::loadImage() {
    if (uncheckedImage) imageCache().load(uncheckedImage);
    if (checkedImage) imageCache().load(checkedImage);
    setChecked(checked);
}

void CheckboxSprite::unloadImage() {
    if (uncheckedImage) imageCache().unload(uncheckedImage);
    if (checkedImage) imageCache().unload(checkedImage);
}

void CheckboxSprite::setChecked(bool b) {
    checked = b;
    image = b ? checkedImage : uncheckedImage;
}

void CheckboxSprite::addListener(Listener* listener) { listeners.add(listener); }

Rect CheckboxSprite::hitArea() const {
    if (hitRect) return Rect(x + hitRect->x, y + hitRect->y, hitRect->w, hitRect->h);
    return Rect(x, y, imageWidth(), imageHeight());
}

void CheckboxSprite::changeChecked(bool b) {
    const bool old = checked;
    setChecked(b);
    if (checked == old) return;
    listeners.tellEach([this](Listener& l) { l.checkboxChanged(*this); });
}
