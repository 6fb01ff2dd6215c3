// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sdl_input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/app_state.h"
#include "render/screen_map.h"

namespace {

// Builds SDL events by hand, passes each through inputEventOf and compares the result with the
// game's own event built beside it. The first helpers fill in the SDL side, the next ones the
// expected side, and fields() turns both events into text for the comparison. The pointer cases
// depend on the physical size that the fixture gives to the map behind screenMap(), so they hold
// only while it is set. A second test takes SDL's application state bits through focusOf and on to
// appStateFromFocus.
SDL_Event sdlKey(Uint8 type, int sym, int mod = KMOD_NONE, Uint16 unicode = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    // Two KMOD_ values joined with | make an int, which C++ does not turn back into an SDLMod
    // without a cast; the parameter is an int for the same reason.
    e.key.keysym.mod = static_cast<SDLMod>(mod);
    e.key.keysym.unicode = unicode;
    return e;
}

SDL_Event sdlMotion(int x, int y, int xrel, int yrel, Uint8 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    // The moves are signed, unlike the positions: the scaled case passes -10 here.
    e.motion.xrel = static_cast<Sint16>(xrel);
    e.motion.yrel = static_cast<Sint16>(yrel);
    e.motion.state = state;
    return e;
}

// The wheel comes from SDL as a button press here, so this serves it as well as the real buttons.
SDL_Event sdlButton(Uint8 type, int x, int y, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

SDL_Event sdlActive(Uint8 gain, Uint8 state) {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = gain;
    e.active.state = state;
    return e;
}

SDL_Event sdlOfType(Uint8 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

InputEvent focusEvent(unsigned focus, bool gained) {
    InputEvent e;
    e.kind = EventKind::Focus;
    e.focus = focus;
    e.gained = gained;
    return e;
}

InputEvent ofKind(EventKind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

// pointerMovedEvent is given no relative move, so the expected one is set afterwards, in the
// game's scale.
InputEvent moved(int x, int y, int dx, int dy, unsigned held) {
    InputEvent e = pointerMovedEvent(x, y, held);
    e.dx = dx;
    e.dy = dy;
    return e;
}

// Every field, so that a wrong one shows in the failure.
std::string fields(const InputEvent& e) {
    std::ostringstream out;
    // The test compares only these strings, so a field left out here would go unchecked.
    out << "kind " << static_cast<int>(e.kind) << " key " << e.key << " mods " << e.mods << " typed " << e.typed
        << " at " << e.x << "," << e.y << " by " << e.dx << "," << e.dy << " button " << e.button << " held "
        << e.held << " focus " << e.focus << (e.gained ? " gained" : " lost");
    return out.str();
}

class SdlInput : public testing::Test {
protected:
    // Physical 800x600, so the pointer's positions and moves are scaled.
    void SetUp() override { screenMap().setPhysicalSize(800, 600); }
    // The map is reached through a function and not owned by the fixture, so the size has to be
    // put back for whatever runs next.
    void TearDown() override { screenMap().setPhysicalSize(1024, 768); }
};

TEST_F(SdlInput, EventsBecomeTheGamesOwn) {
    const unsigned left = Button::mask(Button::Left), right = Button::mask(Button::Right);
    // Both axes scale by 1.28, since 800x600 maps to 1024x768. Position 400,300 becomes 512,384,
    // and 799 becomes 1022.72, expected as 1023. The move -10,5 becomes -12.8,6.4, expected as
    // -13,6, so moves are rounded to the nearest whole number and not cut off.
    struct Case {
        const char* what;
        SDL_Event in;
        InputEvent out;
    } cases[] = {
        {"a plain key", sdlKey(SDL_KEYDOWN, SDLK_a, KMOD_NONE, 'a'), keyDownEvent('a', 0, 'a')},
        {"shifted, typing a capital", sdlKey(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT, 'A'), keyDownEvent('a', Mod::Shift, 'A')},
        {"right shift", sdlKey(SDL_KEYDOWN, SDLK_TAB, KMOD_RSHIFT), keyDownEvent(Key::Tab, Mod::Shift)},
        {"either control", sdlKey(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL | KMOD_RCTRL), keyDownEvent('z', Mod::Ctrl)},
        {"alt and meta", sdlKey(SDL_KEYDOWN, SDLK_p, KMOD_RALT | KMOD_LMETA), keyDownEvent('p', Mod::Alt | Mod::Meta)},
        {"locks are no modifiers", sdlKey(SDL_KEYDOWN, SDLK_1, KMOD_NUM | KMOD_CAPS, '1'), keyDownEvent('1', 0, '1')},
        {"a keypad digit", sdlKey(SDL_KEYDOWN, SDLK_KP7, KMOD_NONE, '7'), keyDownEvent(Key::Keypad0 + 7, 0, '7')},
        // The digit key stays the key whatever Shift makes of it ('!' here).
        {"a shifted digit", sdlKey(SDL_KEYDOWN, SDLK_1, KMOD_LSHIFT, '!'), keyDownEvent('1', Mod::Shift, '!')},
        {"a digit with control", sdlKey(SDL_KEYDOWN, SDLK_9, KMOD_RCTRL), keyDownEvent('9', Mod::Ctrl)},
        {"a shifted keypad digit", sdlKey(SDL_KEYDOWN, SDLK_KP3, KMOD_RSHIFT), keyDownEvent(Key::Keypad0 + 3, Mod::Shift)},
        {"a function key", sdlKey(SDL_KEYDOWN, SDLK_F12), keyDownEvent(Key::F1 + 11)},
        {"a key let go types nothing", sdlKey(SDL_KEYUP, SDLK_KP_ENTER, KMOD_LCTRL, 'x'),
         keyUpEvent(Key::KeypadEnter, Mod::Ctrl)},
        {"a move, scaled", sdlMotion(400, 300, -10, 5, 0), moved(512, 384, -13, 6, 0)},
        {"a drag", sdlMotion(799, 599, 0, 0, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK), moved(1023, 767, 0, 0, left | right)},
        {"a left press", sdlButton(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_BUTTON_LEFT),
         buttonEvent(EventKind::ButtonDown, 512, 384)},
        {"a right release", sdlButton(SDL_MOUSEBUTTONUP, 799, 0, SDL_BUTTON_RIGHT),
         buttonEvent(EventKind::ButtonUp, 1023, 0, Button::Right)},
        {"the wheel", sdlButton(SDL_MOUSEBUTTONDOWN, 0, 599, SDL_BUTTON_WHEELDOWN),
         buttonEvent(EventKind::ButtonDown, 0, 767, Button::WheelDown)},
        {"iconified, keyboard gone", sdlActive(0, SDL_APPACTIVE | SDL_APPINPUTFOCUS),
         focusEvent(Focus::Visible | Focus::Keyboard, false)},
        {"the pointer comes in", sdlActive(1, SDL_APPMOUSEFOCUS), focusEvent(Focus::Pointer, true)},
        {"the window closed", sdlOfType(SDL_QUIT), ofKind(EventKind::Quit)},
        {"uncovered: nothing for the game", sdlOfType(SDL_VIDEOEXPOSE), InputEvent()},
        {"a user event: nothing either", sdlOfType(SDL_USEREVENT), InputEvent()},
    };
    for (const Case& c : cases) EXPECT_EQ(fields(c.out), fields(inputEventOf(c.in))) << c.what;
}

// No bits, each bit alone and all three together are tried, so a swapped pair would show.
TEST_F(SdlInput, ApplicationStateBitsBecomeFocusBits) {
    EXPECT_EQ(0u, focusOf(0));
    EXPECT_EQ(Focus::Visible, focusOf(SDL_APPACTIVE));
    EXPECT_EQ(Focus::Keyboard, focusOf(SDL_APPINPUTFOCUS));
    EXPECT_EQ(Focus::Pointer, focusOf(SDL_APPMOUSEFOCUS));
    EXPECT_EQ(Focus::Visible | Focus::Keyboard | Focus::Pointer,
              focusOf(SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS));
    // Leaves out the keyboard bit, so inputFocus alone has to come out false.
    const AppState shown = appStateFromFocus(focusOf(SDL_APPACTIVE | SDL_APPMOUSEFOCUS));
    EXPECT_TRUE(shown.active);
    EXPECT_FALSE(shown.inputFocus);
    EXPECT_TRUE(shown.mouseFocus);
}

}  // namespace
