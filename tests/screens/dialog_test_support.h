// Events and stand-in pictures for the dialog tests. The pictures are
// blank surfaces put straight into the program's image cache under the
// paths the dialogs ask for, so loading them reads no file.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/display_list.h"
#include "render/image_cache.h"

namespace dialogtest {

// The record for `path`, holding a w x h surface (made once, then kept).
inline Image* fakePicture(const std::string& path, int w, int h) {
    Image* image = imageCache().getLazy(path);
    if (image->surface && (image->surface->w != w || image->surface->h != h)) imageCache().unload(image);
    if (!image->surface)
        image->surface =
            SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu);
    return image;
}

// Any picture the code under test tries to read from disk is a test fault,
// not the end of the test program.
class NoMissingPictures {
public:
    NoMissingPictures() {
        imageCache().setMissingFileHandler([](const std::string& path) { ADD_FAILURE() << "read " << path; });
    }
    ~NoMissingPictures() { imageCache().setMissingFileHandler(nullptr); }
};

inline SDL_Event key(int sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    return e;
}

inline SDL_Event mouseButton(Uint8 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

// Press and release at (x, y), each handed to `target`; true when both were used.
template <typename T>
bool click(T& target, int x, int y) {
    SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, x, y);
    SDL_Event up = mouseButton(SDL_MOUSEBUTTONUP, x, y);
    const bool a = target.handleEvent(&down);
    const bool b = target.handleEvent(&up);
    return a && b;
}

// The commands submitted since startFrame.
inline void startFrame() { displayList().invalidate(); }
inline std::vector<DisplayCmd> frameCommands() {
    std::vector<DisplayCmd> out;
    for (const DisplayCmd* c : displayList().currentCommands()) out.push_back(*c);
    return out;
}

}  // namespace dialogtest
