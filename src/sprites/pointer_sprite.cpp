// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/pointer_sprite.h"

#include "core/input_event.h"
#include "render/image_cache.h"
#include "render/pointer_device.h"
#include "render/screen_map.h"

// Reads the pointer device once per tick, turns the physical position into a logical one and picks
// one of two pictures to draw. loadImage only fills images. The picture to draw is set by follow,
// so loading alone does not make the pointer appear.
void PointerSprite::tick(std::uint32_t now, std::uint32_t dt) {
    Sprite::tick(now, dt);
    const PointerDeviceState device = pointerDeviceState();
    follow(device.x, device.y, device.held);
}

void PointerSprite::follow(int physicalX, int physicalY, unsigned held) {
    setPositionPoint(screenMap().toLogical(Point(physicalX, physicalY)));
    image = images[(held & Button::mask(Button::Left)) ? 1 : 0];
}

void PointerSprite::draw() {
    if (shown && inWindow) Sprite::draw();
}

void PointerSprite::loadImage() {
    ImageCache& cache = imageCache();
    // Same order as images: follow takes index 1 while the left button is held.
    const char* const paths[2] = {kNormalPath, kPressedPath};
    for (int i = 0; i < 2; ++i) {
        images[i] = cache.getPreloaded(paths[i]);
    }
}

void PointerSprite::unloadImage() {
    for (Image* picture : images) imageCache().unload(picture);
}

PointerSprite& pointerSprite() {
    static PointerSprite* pointer = new PointerSprite();  // lives until exit
    return *pointer;
}
