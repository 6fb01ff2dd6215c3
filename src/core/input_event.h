// SPDX-License-Identifier: GPL-3.0-or-later
// Input as every layer above the platform sees it: one small record, made
// from the library's event once at the program's edge (app/), with the key,
// modifier and button codes it carries. Key codes of printable keys are their
// ASCII characters in lower case ('a', '1', ' '); the others are named below.
#pragma once

#include <cstdint>

enum class EventKind : std::uint8_t {
    None,
    KeyDown,
    KeyUp,
    PointerMoved,
    ButtonDown,
    ButtonUp,
    Focus,  // the window gained or lost visibility, the keyboard or the pointer
    Quit,   // the window was closed
};

namespace Key {
constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 127;
constexpr int Keypad0 = 256;  // Keypad0 + d for keypad digit d
constexpr int Keypad9 = 265;
constexpr int KeypadPeriod = 266;
constexpr int KeypadDivide = 267;
constexpr int KeypadMultiply = 268;
constexpr int KeypadMinus = 269;
constexpr int KeypadPlus = 270;
constexpr int KeypadEnter = 271;
constexpr int Up = 273;
constexpr int Down = 274;
constexpr int Right = 275;
constexpr int Left = 276;
constexpr int Insert = 277;
constexpr int Home = 278;
constexpr int End = 279;
constexpr int PageUp = 280;
constexpr int PageDown = 281;
constexpr int F1 = 282;  // F1 + n - 1 for Fn, up to F15
}  // namespace Key

// Modifier keys held with a key, either side.
namespace Mod {
constexpr unsigned Shift = 1;
constexpr unsigned Ctrl = 2;
constexpr unsigned Alt = 4;
constexpr unsigned Meta = 8;
}  // namespace Mod

namespace Button {
constexpr int Left = 1;
constexpr int Middle = 2;
constexpr int Right = 3;
constexpr int WheelUp = 4;
constexpr int WheelDown = 5;
// The bit of a button in InputEvent::held.
constexpr unsigned mask(int button) { return 1u << (button - 1); }
}  // namespace Button

// What a Focus event is about (InputEvent::focus), any combination.
namespace Focus {
constexpr unsigned Visible = 1;   // the window is shown, not iconified
constexpr unsigned Keyboard = 2;  // the window has the keyboard
constexpr unsigned Pointer = 4;   // the pointer is inside the window
}  // namespace Focus

struct InputEvent {
    EventKind kind = EventKind::None;
    int key = Key::None;      // KeyDown, KeyUp
    unsigned mods = 0;        // KeyDown, KeyUp: Mod bits
    std::uint32_t typed = 0;  // KeyDown: the character typed (Unicode), 0 for none
    int x = 0, y = 0;         // pointer events: position on the logical screen
    int dx = 0, dy = 0;       // PointerMoved: the move since the last one (logical)
    int button = 0;           // ButtonDown, ButtonUp: a Button code
    unsigned held = 0;        // PointerMoved: the buttons held (Button::mask bits)
    unsigned focus = 0;       // Focus: what changed (Focus bits)
    bool gained = false;      // Focus: gained (true) or lost

    bool isKeyDown(int k) const { return kind == EventKind::KeyDown && key == k; }
    bool isButton() const { return kind == EventKind::ButtonDown || kind == EventKind::ButtonUp; }
    bool isPointer() const { return kind == EventKind::PointerMoved || isButton(); }
    bool isKey() const { return kind == EventKind::KeyDown || kind == EventKind::KeyUp; }
};

// Builders for code that makes events of its own (tests, replayed journeys).
InputEvent keyDownEvent(int key, unsigned mods = 0, std::uint32_t typed = 0);
InputEvent keyUpEvent(int key, unsigned mods = 0);
InputEvent pointerMovedEvent(int x, int y, unsigned held = 0);
InputEvent buttonEvent(EventKind kind, int x, int y, int button = Button::Left);
