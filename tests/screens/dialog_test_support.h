// SPDX-License-Identifier: GPL-3.0-or-later
// Events and stand-in pictures for the dialog tests. The pictures are
// blank surfaces put straight into the program's image cache under the
// paths the dialogs ask for, so loading them reads no file.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "render/text_style.h"
#include "render/image_cache.h"
#include "input_test_support.h"
#include "sdl_test_support.h"

namespace dialogtest {

// The record for `path`, holding a w x h surface (made once, then kept).
inline Image* fakePicture(const std::string& path, int w, int h) {
    Image* image = imageCache().getLazy(path);
    if (image->surface && (image->surface->w != w || image->surface->h != h)) imageCache().unload(image);
    if (!image->surface)
        imageCache().adopt(image, sdltest::blankSurface(w, h));
    return image;
}

// A stand-in picture: the path a screen asks for and the size of the shipped file.
struct PictureSize {
    const char* path;
    int w, h;
};

// (Re)creates the stand-in of every picture in `list` whose surface a screen freed.
template <typename List>
void installPictures(const List& list) {
    for (const PictureSize& p : list) fakePicture(p.path, p.w, p.h);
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

// The shared helpers under the names these tests (and the play screen's,
// through `using namespace dialogtest`) call them by.
using sdltest::frameCommands;
using inputtest::mouseButton;
using sdltest::startFrame;
inline InputEvent key(int sym) { return inputtest::keyDown(sym); }

// Press and release at (x, y), each handed to `target`; true when both were used.
template <typename T>
bool click(T& target, int x, int y) {
    InputEvent down = mouseButton(EventKind::ButtonDown, x, y);
    InputEvent up = mouseButton(EventKind::ButtonUp, x, y);
    const bool a = target.handleEvent(down);
    const bool b = target.handleEvent(up);
    return a && b;
}

}  // namespace dialogtest
