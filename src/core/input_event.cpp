// SPDX-License-Identifier: GPL-3.0-or-later
// The builders of input events.
#include "core/input_event.h"

// Each builder starts from a default InputEvent and fills in just the fields its kind carries, so
// the rest keep their defaults. A key-up is a key-down with its kind changed and typed left at 0.
InputEvent keyDownEvent(int key, unsigned mods, std::uint32_t typed) {
    InputEvent e;
    e.kind = EventKind::KeyDown;
    e.key = key;
    e.mods = mods;
    e.typed = typed;
    return e;
}

InputEvent keyUpEvent(int key, unsigned mods) {
    InputEvent e = keyDownEvent(key, mods);
    e.kind = EventKind::KeyUp;
    return e;
}

InputEvent pointerMovedEvent(int x, int y, unsigned held) {
    InputEvent e;
    e.kind = EventKind::PointerMoved;
    e.x = x;
    e.y = y;
    e.held = held;
    return e;
}

InputEvent buttonEvent(EventKind kind, int x, int y, int button) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
}
