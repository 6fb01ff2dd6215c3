// SPDX-License-Identifier: GPL-3.0-or-later
// SDL stand-ins shared by the unit tests: the library's events and its event
// queue, blank pictures of a given size, and the draw commands submitted to
// the display list during one frame.
#pragma once

#include <SDL.h>

#include <vector>

#include "render/display_list.h"

namespace sdltest {

// ---------------------------------------------------------------- Events

// The library's own events, for tests that put them on its queue for the
// main loop (physical mouse positions); screens and widgets take the
// InputEvents of input_test_support.h.
inline SDL_Event keyDown(int sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    return e;
}

// A motion to (x, y) with no button held.
inline SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    return e;
}

// SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP of the left button at (x, y).
inline SDL_Event mouseButton(Uint8 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

// ---------------------------------------------------------------- Event queue

// Takes every waiting event off SDL's queue.
inline void drainEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

// Puts a copy of `e` at the end of SDL's queue.
inline void pushEvent(SDL_Event e) { SDL_PushEvent(&e); }

// Events waiting on SDL's queue (up to 64), left where they are.
inline int queuedEvents() {
    SDL_Event buffer[64];
    return SDL_PeepEvents(buffer, 64, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

// ---------------------------------------------------------------- Pictures

// A w x h 32-bit surface with per-pixel alpha, all pixels zero; the caller frees it.
inline SDL_Surface* blankSurface(int w, int h) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu);
}

// ---------------------------------------------------------------- Frames

// Forgets every command submitted so far; frameCommands then lists only newer ones.
inline void startFrame() { displayList().invalidate(); }

// Copies of the commands submitted since startFrame, in submission order.
inline std::vector<DisplayCmd> frameCommands() {
    std::vector<DisplayCmd> out;
    for (const DisplayCmd* c : displayList().currentCommands()) out.push_back(*c);
    return out;
}

}  // namespace sdltest
