// The game's single SDL video surface: the requested and the current mode,
// and the toggle between full screen and window.
#pragma once

#include <cstdint>

struct VideoMode {
    std::uint16_t width = 0;   // 0 in a request: the default
    std::uint16_t height = 0;  // 0 in a request: the default
    std::uint8_t depth = 0;    // bits per pixel; 0 in a request: the default
    std::uint32_t sdlFlags = 0;  // ignored in a request; the surface's flags in a result
    bool fullScreen = false;
};

// A request with the defaults of setVideoMode applied (sizes, depth)
// and the SDL_SetVideoMode flags it will use. `desktopDepth` is the desktop
// colour depth (0 when unknown).
struct ResolvedVideoMode {
    VideoMode mode;
    std::uint32_t flags = 0;
};
ResolvedVideoMode resolveVideoMode(const VideoMode& request, std::uint8_t desktopDepth);

// Applies the defaults to a copy of the request, sets the mode and fills
// `result`. False (result untouched) when SDL refuses the mode. The
// display's gamma is never touched: SDL 1.2 would change it for the whole
// X screen, every other window included.
bool setVideoMode(const VideoMode& request, VideoMode& result);

// The mode in force; zeroed until the first successful setVideoMode.
VideoMode& currentVideoMode();

// Same size, the other of full screen and window.
bool toggleFullScreen();
