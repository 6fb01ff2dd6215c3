// SPDX-License-Identifier: GPL-3.0-or-later
// The game's single SDL video surface: the requested and the current mode,
// the toggle between full screen and window, and a window's new size. A
// window is resizable; full screen is always at the desktop's own size, so
// no display mode is ever switched; the logical screen scales to either.
#pragma once

#include <cstdint>

class ImageCache;

struct VideoMode {
    std::uint16_t width = 0;   // 0 in a request: the default
    std::uint16_t height = 0;  // 0 in a request: the default
    std::uint8_t depth = 0;    // bits per pixel; 0 in a request: the default
    std::uint32_t sdlFlags = 0;  // ignored in a request; the surface's flags in a result
    bool fullScreen = false;
};

// A request with the defaults of setVideoMode applied (sizes, depth) and the
// SDL_SetVideoMode flags it will use. `desktopDepth` is the desktop colour
// depth (0 when unknown).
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

// The desktop's size as it was before the first mode was set (0x0 when
// unknown), and the size the window has or will have again after full
// screen; both set at start-up.
struct DisplayShape {
    int desktopWidth = 0, desktopHeight = 0;
    int windowWidth = 1024, windowHeight = 768;
    bool resized = false;  // the player gave the window a size of their own this run
};
DisplayShape& displayShape();

// The scale the pictures are made for on a surface of this size: the
// letterbox scale, but 1 for the small 800x600 window, which draws the 1x
// pictures stretched.
float pictureScaleFor(int width, int height);
// The screen map, the display list and the pictures' scale follow the video
// surface's size; the next frame redraws everything, and the pictures made
// for another scale wait for ImageCache::refreshNext.
void adoptVideoSurface();

// The other of full screen (at the desktop's size) and window (at the
// window size kept in displayShape()); the screen map and display list follow.
bool toggleFullScreen();
// toggleFullScreen for a running game: the pictures of `cache` stay where the
// new surface has the pixel format of the old one (and are made again for
// a new scale, in slices); otherwise they are loaded again at once.
bool toggleFullScreenWith(ImageCache& cache);
// A window the player resized: the surface takes the new size, which is
// kept as the window size. Nothing happens in full screen.
bool resizeWindow(int width, int height);
