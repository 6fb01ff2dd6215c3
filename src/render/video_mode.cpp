// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/video_mode.h"

#include <SDL.h>

#include <algorithm>

#include "platform/os.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/screen_map.h"

namespace {

// Smaller than this the picture is not worth looking at; a window manager
// may still make the window smaller, and the surface stays at this size.
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

// The small window of old desktops keeps its look: the pictures made for 1x,
// stretched as they are drawn.
constexpr int kSmallWidth = 800;
constexpr int kSmallHeight = 600;

// Fills in only the sides left at 0, pairing 800 with 600 and 1024 with 768; a side that was given
// is never changed. A lone width of 1280 gets the height 600, a lone height of 900 the width 800.
void applySizeDefaults(VideoMode& m) {
    if (m.width == 0 && m.height == 0) {
        m.width = 800;
        m.height = 600;
    } else if (m.height == 0) {
        m.height = m.width == 800 ? 600 : m.width == 1024 ? 768 : 600;
    } else if (m.width == 0) {
        m.width = m.height == 600 ? 800 : m.height == 768 ? 1024 : 800;
    }
}

}  // namespace

// The outcome depends on the arguments alone. A request of 0x0 at depth 0 with desktopDepth 0
// becomes an 800x600 window at 16 bits. r.mode.sdlFlags stays 0; the flags to use are in r.flags.
ResolvedVideoMode resolveVideoMode(const VideoMode& request, std::uint8_t desktopDepth) {
    ResolvedVideoMode r;
    r.mode.width = request.width;
    r.mode.height = request.height;
    r.mode.depth = request.depth;
    r.mode.fullScreen = request.fullScreen;
    applySizeDefaults(r.mode);
    if (r.mode.depth == 0) r.mode.depth = desktopDepth ? desktopDepth : 16;
    // SDL_ANYFORMAT lets SDL answer with a surface of another depth than the one asked for, so the
    // depth in force has to be read back afterwards.
    r.flags = r.mode.fullScreen ? SDL_FULLSCREEN | SDL_ANYFORMAT : SDL_ANYFORMAT | SDL_RESIZABLE;
    return r;
}

bool setVideoMode(const VideoMode& request, VideoMode& result) {
    const std::uint8_t desktop = request.depth == 0 ? E2::os().colourDepth() : 0;
    ResolvedVideoMode r = resolveVideoMode(request, desktop);
    const VideoMode& m = r.mode;
    if (!SDL_SetVideoMode(m.width, m.height, m.depth, r.flags)) return false;
    // The result is taken from the surface, not from the request, because SDL may settle on
    // another size, depth or set of flags.
    if (SDL_Surface* s = SDL_GetVideoSurface()) {
        result.width = static_cast<std::uint16_t>(s->w);
        result.height = static_cast<std::uint16_t>(s->h);
        result.depth = s->format->BitsPerPixel;
        result.sdlFlags = s->flags;
        result.fullScreen = (s->flags & SDL_FULLSCREEN) != 0;
    }
    return true;
}

VideoMode& currentVideoMode() {
    static VideoMode* mode = new VideoMode();  // lives until exit
    return *mode;
}

DisplayShape& displayShape() {
    static DisplayShape* shape = new DisplayShape();  // lives until exit
    return *shape;
}

// Only exactly 800x600 is the exception; 801x600 already takes the letterbox scale.
float pictureScaleFor(int width, int height) {
    if (width == kSmallWidth && height == kSmallHeight) return 1.0f;
    return letterboxOf(width, height).scale;
}

// setVideoMode does not call this, so it has to follow each change of mode. All three take their
// size from the same surface and must agree on it; without a surface they stay as they are.
void adoptVideoSurface() {
    SDL_Surface* s = SDL_GetVideoSurface();
    if (!s) return;
    screenMap().setPhysicalSize(s->w, s->h);
    displayList().init(s->w, s->h, 8);
    imageCache().setScale(pictureScaleFor(s->w, s->h));
}

bool toggleFullScreen() {
    const DisplayShape& shape = displayShape();
    VideoMode request;
    // The depth is left at 0, so setVideoMode asks for the desktop's depth again.
    request.fullScreen = !currentVideoMode().fullScreen;
    const bool desktopKnown = shape.desktopWidth > 0 && shape.desktopHeight > 0;
    if (request.fullScreen && desktopKnown) {
        request.width = static_cast<std::uint16_t>(shape.desktopWidth);
        request.height = static_cast<std::uint16_t>(shape.desktopHeight);
    } else if (request.fullScreen) {
        request.width = currentVideoMode().width;
        request.height = currentVideoMode().height;
    } else {
        request.width = static_cast<std::uint16_t>(shape.windowWidth);
        request.height = static_cast<std::uint16_t>(shape.windowHeight);
    }
    const bool done = setVideoMode(request, currentVideoMode());
    adoptVideoSurface();
    return done;
}

namespace {

// Two surfaces with the same bits and colour masks count as one format. Without a surface all
// fields are 0, so two missing surfaces compare equal.
struct DrawingFormat {
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0;
    bool operator==(const DrawingFormat& o) const { return bits == o.bits && r == o.r && g == o.g && b == o.b; }
};

DrawingFormat videoFormat() {
    const SDL_Surface* s = SDL_GetVideoSurface();
    if (!s) return DrawingFormat();
    return {s->format->BitsPerPixel, s->format->Rmask, s->format->Gmask, s->format->Bmask};
}

}  // namespace

bool toggleFullScreenWith(ImageCache& cache) {
    // Read before the toggle, since setting the mode replaces the surface this comes from.
    const DrawingFormat before = videoFormat();
    const bool done = toggleFullScreen();
    if (!(videoFormat() == before)) {
        cache.rememberLoaded();
        cache.unloadAll();
        cache.reloadRemembered();
    }
    return done;
}

bool resizeWindow(int width, int height) {
    VideoMode& current = currentVideoMode();
    if (current.fullScreen) return false;
    VideoMode request;
    request.width = static_cast<std::uint16_t>(std::max(width, kSmallestWidth));
    request.height = static_cast<std::uint16_t>(std::max(height, kSmallestHeight));
    request.depth = current.depth;
    if (!setVideoMode(request, current)) return false;
    // The size SDL gave is kept, not the one asked for, and only after success; toggleFullScreen
    // returns to it later.
    displayShape().windowWidth = current.width;
    displayShape().windowHeight = current.height;
    displayShape().resized = true;
    adoptVideoSurface();
    return true;
}
