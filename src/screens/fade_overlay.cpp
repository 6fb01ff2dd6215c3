// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/fade_overlay.h"

#include "render/display_list.h"
#include "render/screen_map.h"
#include "screens/screen_stack.h"

// Runs a screen change in two halves. The fade to black draws the old screen under a darkening
// fill; when popped, it pushes the fade from black, which does the same for the new screen with
// the fill thinning out. Each half pops itself once its time has passed.
void TDEOverlay::tick(std::uint32_t, std::uint32_t dt) {
    elapsed += dt;
    if (elapsed > duration && topScreen() == this) popScreen();
}

bool TDEOverlay::handleEvent(const InputEvent&) { return true; }

std::uint8_t TDEOverlay::fadeOpacity() const {
    // Halfway, at 250 of 500 ms, this gives 127.
    double a = elapsed * 255.0 / duration;
    return static_cast<std::uint8_t>(static_cast<int>(a));
}

void TDEOverlay::drawWithFill(std::uint8_t opacity) {
    if (screen) screen->draw();
    if (elapsed > duration) return;
    displayList().submit(makeCmd(screenMap().logicalScreen(), kRect, kAlpha, nullptr, 0x000000FFu, opacity));
}

void FadeToBlackOverlay::draw() { drawWithFill(fadeOpacity()); }

void FadeFromBlackOverlay::draw() {
    drawWithFill(static_cast<std::uint8_t>(255 - fadeOpacity()));
}

void FadeToBlackOverlay::onPushed() { elapsed = 0; }

void FadeFromBlackOverlay::onPushed() {
    elapsed = 0;
    if (screen) screen->onPushed();
}

void FadeFromBlackOverlay::settleAt(const Point& pointer) {
    if (screen) screen->settleAt(pointer);
}

FadeToBlackOverlay::~FadeToBlackOverlay() { delete next; }

void FadeToBlackOverlay::onPopped() {
    if (screen) {
        screen->onPopped();
        screen = nullptr;
    }
    FadeFromBlackOverlay* fadeIn = next;
    // Cleared first, because the destructor deletes next and the pushed overlay must survive it.
    next = nullptr;
    pushScreen(fadeIn);
    delete this;
}

void FadeFromBlackOverlay::onPopped() {
    // The screen's onPushed already ran when this fade began.
    if (screen) screenStack().push_front(screen);
    delete this;
}
