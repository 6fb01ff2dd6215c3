// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tde.h"

// Turns focus bits into an AppState and gives TDE's operations their default bodies, empty except
// for two. restTime returns 0, so an element counts as always changing, and handleEvent returns
// false for Quit or an Escape press, while an Escape release returns true.
AppState appStateFromFocus(unsigned focus) {
    AppState s;
    s.active = (focus & Focus::Visible) != 0;
    s.inputFocus = (focus & Focus::Keyboard) != 0;
    s.mouseFocus = (focus & Focus::Pointer) != 0;
    return s;
}

void TDE::tick(std::uint32_t, std::uint32_t) {}
void TDE::draw() {}
std::uint32_t TDE::restTime() const { return 0; }

bool TDE::handleEvent(const InputEvent& event) {
    if (event.kind == EventKind::Quit) return false;
    if (event.isKeyDown(Key::Escape)) return false;
    return true;
}

void TDE::load(ImageCache&) {}
void TDE::refresh() {}
void TDE::focusLost(AppState*) {}
void TDE::focusGained(AppState*) {}
void TDE::activated(AppState*) {}
void TDE::deactivated(AppState*) {}
void TDE::onPushed() {}
void TDE::onPopped() {}
void TDE::settleAt(const Point&) {}
