// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/screen_stack.h"

#include <vector>

#include "core/settings.h"
#include "core/tde.h"
#include "render/picture_sets.h"
#include "screens/fade_overlay.h"
#include "sprites/pointer_sprite.h"

namespace {

// A screen that comes (back) on top saw none of the pointer's motions while
// it was away: its buttons take the look the pointer's place gives them
// instead of the one they were left in.
void settle(TDE* s) {
    if (s) s->settleAt(pointerSprite().getPosition());
}

// The screens on the stack, each overlay seen through to the screen it
// shows; a fade to black also names the screen that comes after it.
void screensOnView(std::vector<PictureSets::Owner>& now, std::vector<PictureSets::Owner>& soon) {
    for (TDE* s : screenStack()) {
        auto* overlay = dynamic_cast<TDEOverlay*>(s);
        now.push_back(overlay ? overlay->faded() : s);
        auto* fadeOut = dynamic_cast<FadeToBlackOverlay*>(s);
        if (fadeOut && fadeOut->following()) soon.push_back(fadeOut->following()->faded());
    }
}

// Only the pictures of the screens on view stay in memory, those of the
// screen coming next loading while the fade runs. What the top screen
// fetches for itself from now on is its own and stays while it is on view.
void holdPicturesOnView() {
    std::vector<PictureSets::Owner> now, soon;
    screensOnView(now, soon);
    pictureSets().keepOnly(now, soon);
    pictureSets().note(now.front());
}

}  // namespace

std::list<TDE*>& screenStack() {
    static std::list<TDE*>* stack = new std::list<TDE*>();  // lives until exit
    return *stack;
}

TDE* topScreen() { return screenStack().empty() ? nullptr : screenStack().front(); }
bool screensEmpty() { return screenStack().empty(); }

void pushScreen(TDE* s) {
    screenStack().push_front(s);
    holdPicturesOnView();
    s->onPushed();
    settle(s);
}

void popScreen() {
    if (screenStack().empty()) return;
    TDE* s = screenStack().front();
    screenStack().pop_front();
    s->onPopped();
    settle(topScreen());
}

void clearScreens() { screenStack().clear(); }

void switchScreen(TDE* next) {
    if (screenStack().empty()) {
        pushScreen(new FadeFromBlackOverlay(next, kFadeDuration));
        return;
    }
    TDE* old = screenStack().front();
    screenStack().pop_front();
    if (settings().effectsLevel >= 0.1f) {
        auto* fadeIn = new FadeFromBlackOverlay(next, kFadeDuration);
        pushScreen(new FadeToBlackOverlay(old, kFadeDuration, fadeIn));
    } else {
        old->onPopped();
        pushScreen(next);
    }
}
