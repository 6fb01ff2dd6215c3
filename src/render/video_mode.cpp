#include "render/video_mode.h"

#include <SDL.h>

#include "platform/os.h"

namespace {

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

ResolvedVideoMode resolveVideoMode(const VideoMode& request, std::uint8_t desktopDepth) {
    ResolvedVideoMode r;
    r.mode.width = request.width;
    r.mode.height = request.height;
    r.mode.depth = request.depth;
    r.mode.fullScreen = request.fullScreen;
    applySizeDefaults(r.mode);
    if (r.mode.fullScreen) {
        if (r.mode.depth == 0) r.mode.depth = 16;
        r.flags = SDL_FULLSCREEN | SDL_ANYFORMAT;
    } else {
        if (r.mode.depth == 0) r.mode.depth = desktopDepth ? desktopDepth : 16;
        r.flags = SDL_ANYFORMAT;
    }
    return r;
}

bool setVideoMode(const VideoMode& request, VideoMode& result) {
    // The desktop depth only matters for a windowed mode without a depth.
    std::uint8_t desktop = 0;
    if (!request.fullScreen && request.depth == 0) desktop = E2::os().colourDepth();
    ResolvedVideoMode r = resolveVideoMode(request, desktop);
    const VideoMode& m = r.mode;
    if (!SDL_SetVideoMode(m.width, m.height, m.depth, r.flags)) return false;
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

bool toggleFullScreen() {
    VideoMode& current = currentVideoMode();
    VideoMode request;
    request.width = current.width;
    request.height = current.height;
    request.fullScreen = !current.fullScreen;
    return setVideoMode(request, current);
}
