// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sdl_input.h"

#include "render/screen_map.h"

namespace {

// Key codes are the library's key symbols, so a key converts by a cast.
static_assert(Key::Backspace == SDLK_BACKSPACE && Key::Tab == SDLK_TAB && Key::Return == SDLK_RETURN &&
                  Key::Escape == SDLK_ESCAPE && Key::Space == SDLK_SPACE && Key::Delete == SDLK_DELETE,
              "control key codes");
// Letters and digits each run without a gap in ASCII and among the key symbols, so checking both
// ends of a run covers the characters between.
static_assert('a' == SDLK_a && 'z' == SDLK_z && '0' == SDLK_0 && '9' == SDLK_9, "printable keys are ASCII");
static_assert(Key::Keypad0 == SDLK_KP0 && Key::Keypad9 == SDLK_KP9 && Key::KeypadPeriod == SDLK_KP_PERIOD &&
                  Key::KeypadDivide == SDLK_KP_DIVIDE && Key::KeypadMultiply == SDLK_KP_MULTIPLY &&
                  Key::KeypadMinus == SDLK_KP_MINUS && Key::KeypadPlus == SDLK_KP_PLUS &&
                  Key::KeypadEnter == SDLK_KP_ENTER,
              "keypad key codes");
// F1 + 14 reaching F15 shows that the function keys run without a gap, so F5 can be had as Key::F1
// + 4.
static_assert(Key::Up == SDLK_UP && Key::Down == SDLK_DOWN && Key::Right == SDLK_RIGHT && Key::Left == SDLK_LEFT &&
                  Key::Insert == SDLK_INSERT && Key::Home == SDLK_HOME && Key::End == SDLK_END &&
                  Key::PageUp == SDLK_PAGEUP && Key::PageDown == SDLK_PAGEDOWN && Key::F1 == SDLK_F1 &&
                  Key::F1 + 14 == SDLK_F15,
              "navigation and function key codes");
static_assert(Button::Left == SDL_BUTTON_LEFT && Button::Middle == SDL_BUTTON_MIDDLE &&
                  Button::Right == SDL_BUTTON_RIGHT && Button::WheelUp == SDL_BUTTON_WHEELUP &&
                  Button::WheelDown == SDL_BUTTON_WHEELDOWN,
              "button codes");
// motionEventOf passes the library's button state on unconverted, which is right only while these
// masks agree.
static_assert(Button::mask(Button::Left) == SDL_BUTTON_LMASK && Button::mask(Button::Middle) == SDL_BUTTON_MMASK &&
                  Button::mask(Button::Right) == SDL_BUTTON_RMASK,
              "a motion's button state is a set of Button::mask bits");

// Each KMOD mask tested joins the bits of the left and right key, so left Ctrl with right Shift
// gives Mod::Ctrl | Mod::Shift. Num Lock and Caps Lock are dropped, so they cannot upset a
// comparison of the whole set.
unsigned modsOf(SDLMod mod) {
    unsigned mods = 0;
    if (mod & KMOD_SHIFT) mods |= Mod::Shift;
    if (mod & KMOD_CTRL) mods |= Mod::Ctrl;
    if (mod & KMOD_ALT) mods |= Mod::Alt;
    if (mod & KMOD_META) mods |= Mod::Meta;
    return mods;
}

InputEvent keyEventOf(const SDL_KeyboardEvent& k) {
    // The library fills in the unicode field for presses only, so a release hands on no character.
    if (k.type == SDL_KEYUP) return keyUpEvent(k.keysym.sym, modsOf(k.keysym.mod));
    return keyDownEvent(k.keysym.sym, modsOf(k.keysym.mod), k.keysym.unicode);
}

InputEvent motionEventOf(const SDL_MouseMotionEvent& m) {
    const Point p = screenMap().toLogical(Point(m.x, m.y));
    // A movement is a difference of two positions, so it goes through the distance conversion and
    // not the one for places on the screen.
    const Point rel = screenMap().toLogicalDistance(Point(m.xrel, m.yrel));
    InputEvent e = pointerMovedEvent(p.x, p.y, m.state);
    e.dx = rel.x;
    e.dy = rel.y;
    return e;
}

// A notch of the wheel also comes this way, since the library reports it as a press and release of
// its own button number.
InputEvent buttonEventOf(const SDL_MouseButtonEvent& b) {
    const Point p = screenMap().toLogical(Point(b.x, b.y));
    const EventKind kind = b.type == SDL_MOUSEBUTTONDOWN ? EventKind::ButtonDown : EventKind::ButtonUp;
    return buttonEvent(kind, p.x, p.y, b.button);
}

InputEvent focusEventOf(const SDL_ActiveEvent& a) {
    InputEvent e;
    e.kind = EventKind::Focus;
    // In an active event, state tells which kinds of focus changed and gain the direction for all
    // of them. Losing the keyboard gives Focus::Keyboard with gained false, so e.focus is not the
    // focus now held.
    e.focus = focusOf(a.state);
    e.gained = a.gain != 0;
    return e;
}

}  // namespace

unsigned focusOf(unsigned appStateBits) {
    unsigned focus = 0;
    if (appStateBits & SDL_APPACTIVE) focus |= Focus::Visible;
    if (appStateBits & SDL_APPINPUTFOCUS) focus |= Focus::Keyboard;
    if (appStateBits & SDL_APPMOUSEFOCUS) focus |= Focus::Pointer;
    return focus;
}

// The type decides which member of the SDL_Event union is valid, so each helper is called only for
// the types whose member it reads.
InputEvent inputEventOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return keyEventOf(e.key);
        case SDL_MOUSEMOTION:
            return motionEventOf(e.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return buttonEventOf(e.button);
        case SDL_ACTIVEEVENT:
            return focusEventOf(e.active);
        case SDL_QUIT: {
            InputEvent quit;
            quit.kind = EventKind::Quit;
            return quit;
        }
        default:
            return InputEvent();
    }
}
