// The window's visibility and focus, read from SDL_GetAppState.
#pragma once

struct AppState {
    bool active = true;      // visible, not iconified (SDL_APPACTIVE)
    bool inputFocus = true;  // keyboard focus (SDL_APPINPUTFOCUS)
    bool mouseFocus = true;  // pointer inside the window (SDL_APPMOUSEFOCUS)
};

// AppState from the bits of SDL_GetAppState.
AppState appStateFromBits(unsigned bits);
