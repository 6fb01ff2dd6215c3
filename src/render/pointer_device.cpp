// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pointer_device.h"

#include <SDL.h>

#include <cstdint>

#include "core/input_event.h"

// Reads and moves the mouse pointer through SDL. The held buttons are passed on as SDL's own bits
// without translation, which is correct only while the assertion below holds at compile time.
static_assert(SDL_BUTTON_LMASK == Button::mask(Button::Left) && SDL_BUTTON_MMASK == Button::mask(Button::Middle) &&
                  SDL_BUTTON_RMASK == Button::mask(Button::Right),
              "the library's button state is a set of Button::mask bits");

PointerDeviceState pointerDeviceState() {
    PointerDeviceState state;
    state.held = SDL_GetMouseState(&state.x, &state.y);
    return state;
}

void warpPointerDevice(int x, int y) { SDL_WarpMouse(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)); }
