// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of known sizes for tests: Image records of a private cache that
// hold small blank surfaces instead of decoded files. The commands they are
// drawn with are read through sdltest::startFrame and frameCommands.
#pragma once

#include <SDL.h>

#include <string>

#include "particles/particle_images.h"
#include "render/image_cache.h"
#include "sdl_test_support.h"

namespace fakeimages {

// A cache of its own, so tests never touch the program's image cache.
inline ImageCache& cache() {
    static ImageCache* c = new ImageCache;
    return *c;
}

// The record `name` holding a fresh w x h surface.
inline Image* make(const std::string& name, int w, int h) {
    Image* image = cache().getLazy("fake/" + name);
    cache().adopt(image, sdltest::blankSurface(w, h));
    return image;
}

// The record `name` without a surface.
inline Image* unloaded(const std::string& name) {
    Image* image = cache().getLazy("fake/" + name);
    cache().unload(image);
    return image;
}

// The twelve particle pictures registered in this cache, each holding a
// fresh size x size surface.
inline void makeParticleImages(int size) {
    E2::registerParticleImages(cache());
    for (int i = 0; i < E2::kParticleImageCount; ++i) {
        Image* image = E2::particleImage(i);
        cache().adopt(image, sdltest::blankSurface(size, size));
    }
}

// Frees every fake surface; the records stay.
inline void freeAll() { cache().unloadAll(); }

}  // namespace fakeimages
