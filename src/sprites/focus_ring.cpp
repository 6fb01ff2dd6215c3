// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/focus_ring.h"

#include "sprites/button_sprite.h"
#include "sprites/text_sprite.h"

// Moves one keyboard focus through a list of buttons and other widgets. handleEvent offers a key
// first to a focused widget that is not a button, then turns it into move or press; focusAt
// changes the index and the look together. A button can lose its hover look outside the ring, so
// clear, open, move, press and the two getters call dropStale first, which falls back to the home
// widget. setItems must come before setHome, since it resets home.
bool Focusable::focusKey(const InputEvent&) { return false; }

void FieldFocus::showFocus(bool on) { field.setEditable(on); }

void FocusRing::setButtons(std::vector<ButtonSprite*> inOrder) {
    setItems(std::vector<Item>(inOrder.begin(), inOrder.end()));
}

void FocusRing::setItems(std::vector<Item> inOrder) {
    // Done while items still holds the old list, as show indexes it; the old focused widget must
    // still exist here.
    if (current >= 0) show(current, false);
    current = -1;
    home = -1;
    items = std::move(inOrder);
}

void FocusRing::setHome(int index) {
    home = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
    clear();
}

bool FocusRing::canFocus(const Item& item) const {
    // An Item with no button is used through other, so one of the two must be set.
    return item.button ? item.button->isEnabled() : item.other->canFocus();
}

void FocusRing::show(int index, bool on) {
    const Item& item = items[static_cast<std::size_t>(index)];
    if (item.other) {
        item.other->showFocus(on);
    } else if (on) {
        item.button->changeState(ButtonState::Over);
        // Keeps a ParticleButton from spraying while the keyboard lights it.
        item.button->keyFocused = true;
    } else if (item.button->isEnabled() && item.button->state == ButtonState::Over) {
        item.button->changeState(ButtonState::Up);
    }
}

void FocusRing::dropStale() {
    if (current < 0) return;
    const Item& item = items[static_cast<std::size_t>(current)];
    if (!item.button || item.button->state == ButtonState::Over) return;
    // Cleared before focusAt, which would return early if the stale button were itself the home
    // widget.
    current = -1;
    focusAt(home);
}

ButtonSprite* FocusRing::focused() {
    dropStale();
    return current >= 0 ? items[static_cast<std::size_t>(current)].button : nullptr;
}

Focusable* FocusRing::focusedOther() {
    dropStale();
    return current >= 0 ? items[static_cast<std::size_t>(current)].other : nullptr;
}

void FocusRing::clear() {
    dropStale();
    if (current >= 0 && current != home) {
        show(current, false);
        current = -1;
    }
    if (current < 0) focusAt(home);
}

void FocusRing::focusAt(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    // Tested before the old look is hidden, so a widget that is off leaves the focus where it was.
    if (!canFocus(items[static_cast<std::size_t>(index)]) || index == current) return;
    if (current >= 0) show(current, false);
    current = index;
    show(current, true);
}

void FocusRing::open(int index) {
    dropStale();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        ButtonSprite* b = items[static_cast<std::size_t>(i)].button;
        if (i != index && b && b->isEnabled() && b->state == ButtonState::Over)
            b->changeState(ButtonState::Up);
    }
    // focusAt ignores the widget that is already current, so its look is set again here.
    if (current == index && current >= 0) {
        show(current, true);
    } else {
        focusAt(index);
    }
}

void FocusRing::move(int step) {
    const int n = static_cast<int>(items.size());
    if (n == 0) return;
    dropStale();
    // From no focus, forward starts at the first widget and backward at the last.
    int at = current >= 0 ? current : (step > 0 ? n - 1 : 0);
    for (int tries = 0; tries < n; ++tries) {
        // Adding n keeps the sum from going negative: with 3 widgets, index 0 and step -1 give 2.
        // The last try lands on the index the search began from.
        at = (at + step + n) % n;
        if (!canFocus(items[static_cast<std::size_t>(at)])) continue;
        focusAt(at);
        return;
    }
    // Every widget is off.
    if (current >= 0) show(current, false);
    current = -1;
}

bool FocusRing::press() {
    dropStale();
    if (current < 0) return false;
    const Item& item = items[static_cast<std::size_t>(current)];
    if (item.other) return item.other->canFocus() && item.other->focusPress();
    if (!item.button->isEnabled()) return false;
    item.button->pressTransition(ButtonState::Down);
    // Asks for Over last, since dropStale would take the focus from a button left in another
    // state.
    item.button->pressTransition(ButtonState::Over);
    return true;
}

bool FocusRing::handleEvent(const InputEvent& event) {
    if (event.kind == EventKind::PointerMoved) {
        clear();
        return false;
    }
    if (event.kind != EventKind::KeyDown) return false;
    if (Focusable* f = focusedOther()) {
        // A slider uses Left and Right here, so they do not move the focus off it even when
        // arrowsMove is on.
        if (f->focusKey(event)) return true;
    }
    const bool shift = (event.mods & Mod::Shift) != 0;
    switch (event.key) {
        case Key::Tab:
            move(shift ? -1 : 1);
            return true;
        case Key::Down:
        case Key::Right:
            if (!arrowsMove) return false;
            move(1);
            return true;
        case Key::Up:
        case Key::Left:
            if (!arrowsMove) return false;
            move(-1);
            return true;
        case Key::Return:
        case Key::KeypadEnter:
        case Key::Space:
            return press();
        default:
            return false;
    }
}
