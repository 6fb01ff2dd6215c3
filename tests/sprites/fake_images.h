// Pictures of known sizes for tests: Image records of a private cache that
// hold small blank surfaces instead of decoded files, and a view of the
// commands submitted to the display list.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "render/display_list.h"
#include "render/image_cache.h"

namespace fakeimages {

// A cache of its own, so tests never touch the program's image cache.
inline ImageCache& cache() {
    static ImageCache* c = new ImageCache;
    return *c;
}

// The record `name` holding a fresh w x h surface.
inline Image* make(const std::string& name, int w, int h) {
    Image* image = cache().getLazy("fake/" + name);
    cache().unload(image);
    image->surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu);
    return image;
}

// The record `name` without a surface.
inline Image* unloaded(const std::string& name) {
    Image* image = cache().getLazy("fake/" + name);
    cache().unload(image);
    return image;
}

// Frees every fake surface; the records stay.
inline void freeAll() { cache().unloadAll(); }

// The commands submitted since the last call to startFrame().
inline void startFrame() { displayList().invalidate(); }
inline std::vector<DisplayCmd> commands() {
    std::vector<DisplayCmd> out;
    for (const DisplayCmd* c : displayList().currentCommands()) out.push_back(*c);
    return out;
}

}  // namespace fakeimages
