// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite.h"

#include <algorithm>
#include <cstddef>

#include "render/display_list.h"
#include "render/image_cache.h"
#include "sprites/sprite_effector.h"

// Holds a picture at a position, draws it, hit-tests it and runs the effectors that act on it over
// time. handleEvent filters input by inputFlags and hands it to the virtual onMouse handlers,
// which by default leave it unused. The sprite owns its effectors: tick deletes finished ones and
// the destructor the rest. The picture is not deleted here, and it is neither drawn nor hit until
// it is loaded.
Sprite::Sprite() = default;

Sprite::Sprite(Image* image, int x, int y) : x(x), y(y), image(image) {}

Sprite::~Sprite() { clearEffectors(); }

void Sprite::tick(std::uint32_t now, std::uint32_t dt) {
    if (effectors.empty()) return;
    // An effector that finishes in its update stays until the next tick, so
    // its last position is shown for one frame before it goes away. Indexes
    // rather than iterators: an update may add effectors to this sprite.
    for (std::size_t i = 0; i < effectors.size(); ++i) {
        if (effectors[i]->isFinished()) {
            delete effectors[i];
            // Only marked here and erased after the loop, so the indexes of the others stay put.
            effectors[i] = nullptr;
        } else {
            effectors[i]->update(now, dt);
        }
    }
    effectors.erase(std::remove(effectors.begin(), effectors.end(), nullptr), effectors.end());
}

// Even a finished effector needs one more tick to be deleted, so the rest is 0 while the list
// holds anything.
std::uint32_t Sprite::restTime() const { return effectors.empty() ? kRestForever : 0; }

void Sprite::draw() {
    if (!image || !image->isLoaded()) return;
    displayList().submit(makeCmd(Rect(x, y, image->width(), image->height()), kSurf, kAlpha, image, 255, 255));
}

bool Sprite::handleEvent(const InputEvent& event) {
    switch (event.kind) {
        case EventKind::PointerMoved:
            if (!(inputFlags & wantsMotion)) return false;
            // No hit test here, so a drag goes on when the pointer leaves the sprite.
            return onMouseMove(event.x, event.y, event.held == 0);
        case EventKind::ButtonDown:
        case EventKind::ButtonUp: {
            const int px = event.x, py = event.y;
            // hitTest is virtual, so a widget such as HSliderSprite can take clicks beyond its
            // picture.
            if (!(inputFlags & wantsButtons) || !hitTest(px, py)) return false;
            return event.kind == EventKind::ButtonDown ? onMouseDown(px, py) : onMouseUp(px, py);
        }
        default:
            return false;
    }
}

bool Sprite::onMouseMove(int, int, bool) { return false; }
bool Sprite::onMouseDown(int, int) { return false; }
bool Sprite::onMouseUp(int, int) { return false; }

bool Sprite::hitTestPoint(Point p) const { return hitTest(p.x, p.y); }

bool Sprite::hitTest(int px, int py) const {
    if (!image || !image->isLoaded()) return false;
    // Half-open ranges: at x 10 a picture 20 wide is hit from 10 to 29.
    return x <= px && px < x + image->width() && y <= py && py < y + image->height();
}

void Sprite::setPositionPoint(Point p) { setPosition(p.x, p.y); }

void Sprite::setPosition(int px, int py) {
    x = px;
    y = py;
}

void Sprite::centreOnScreen() { centreOn(Point(512, 384)); }

void Sprite::centreOn(Point p) {
    // Centring needs the size, so load the picture first; otherwise p becomes the top-left corner.
    if (image && image->isLoaded())
        setPosition(p.x - image->width() / 2, p.y - image->height() / 2);
    else
        setPositionPoint(p);
}

Point Sprite::getPosition() const { return Point(x, y); }

Rect Sprite::getRect() const {
    if (!image) return Rect(x, y, 1, 1);
    return Rect(x, y, image->width(), image->height());
}

void Sprite::loadImage() {
    if (image) imageCache().load(image);
}

void Sprite::unloadImage() {
    if (image && image->isLoaded()) imageCache().unload(image);
}

// Takes ownership: the effector must come from new and be added once, as each entry is deleted.
void Sprite::addEffector(SpriteEffector* effector) { effectors.push_back(effector); }

void Sprite::queueEffector(SpriteEffector* effector) {
    if (effectors.empty()) {
        effectors.push_back(effector);
        return;
    }
    for (SpriteEffector* e : effectors) {
        if (auto* chain = dynamic_cast<ChainedEffector*>(e)) {
            chain->append(effector);
            return;
        }
    }
    SpriteEffector* first = effectors.front();
    // Taken out of the list without being deleted, since it is handed to the chain; effectors
    // after the first are not waited for.
    effectors.erase(effectors.begin());
    addEffector(new ChainedEffector(this, first, effector));
}

void Sprite::clearEffectors() {
    for (SpriteEffector* e : effectors) delete e;
    effectors.clear();
}

int Sprite::imageWidth() const { return image ? image->width() : 0; }
int Sprite::imageHeight() const { return image ? image->height() : 0; }
