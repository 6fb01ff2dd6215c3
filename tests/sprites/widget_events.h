// Mouse events as the main loop hands them to widgets: logical coordinates,
// the held buttons in the motion's state.
#pragma once

#include <SDL.h>

namespace widgetevents {

inline SDL_Event motion(int x, int y, bool held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    return e;
}

inline SDL_Event press(int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = which;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

inline SDL_Event release(int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e = press(x, y, which);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    return e;
}

}  // namespace widgetevents
