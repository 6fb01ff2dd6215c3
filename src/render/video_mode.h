// SPDX-License-Identifier: GPL-3.0-or-later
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
    float gammaRed = 0.0f;  // 0 means not set
    float gammaGreen = 0.0f;
    float gammaBlue = 0.0f;
    std::uint32_t reserved = 0;  // always 0
};

// A request with the defaults of setVideoMode applied (sizes, depth, gamma)
// and the SDL_SetVideoMode flags it will use. `desktopDepth` is the desktop
// colour depth (0 when unknown).
struct ResolvedVideoMode {
    VideoMode mode;
    std::uint32_t flags = 0;
};
ResolvedVideoMode resolveVideoMode(const VideoMode& request, std::uint8_t desktopDepth);

// Applies the defaults to a copy of the request, sets the mode and fills
// `result`. False (result untouched) when SDL refuses the mode.
bool setVideoMode(const VideoMode& request, VideoMode& result);

// The mode in force; zeroed until the first successful setVideoMode.
VideoMode& currentVideoMode();

// Same size, the other of full screen and window.
bool toggleFullScreen();
