// SPDX-License-Identifier: GPL-3.0-or-later
// Input events for the unit tests as the main loop hands them to screens and
// widgets (pointer positions already logical), and the names of their kinds.
#pragma once

#include <cstdint>

#include "core/input_event.h"

namespace inputtest {

// A key press; `typed` is the character it types (0: none).
inline InputEvent keyDown(int key, unsigned mods = 0, std::uint32_t typed = 0) {
    return keyDownEvent(key, mods, typed);
}

inline InputEvent keyUp(int key, unsigned mods = 0) { return keyUpEvent(key, mods); }

// A motion to (x, y); `held` holds the left button down meanwhile.
inline InputEvent motion(int x, int y, bool held = false) {
    return pointerMovedEvent(x, y, held ? Button::mask(Button::Left) : 0);
}

// ButtonDown or ButtonUp of `which` at (x, y).
inline InputEvent mouseButton(EventKind kind, int x, int y, int which = Button::Left) {
    return buttonEvent(kind, x, y, which);
}

inline InputEvent press(int x, int y, int which = Button::Left) {
    return buttonEvent(EventKind::ButtonDown, x, y, which);
}

inline InputEvent release(int x, int y, int which = Button::Left) {
    return buttonEvent(EventKind::ButtonUp, x, y, which);
}

inline const char* kindName(EventKind kind) {
    switch (kind) {
        case EventKind::KeyDown: return "keyDown";
        case EventKind::KeyUp: return "keyUp";
        case EventKind::PointerMoved: return "pointerMoved";
        case EventKind::ButtonDown: return "buttonDown";
        case EventKind::ButtonUp: return "buttonUp";
        case EventKind::Focus: return "focus";
        case EventKind::Quit: return "quit";
        default: return "none";
    }
}

}  // namespace inputtest
