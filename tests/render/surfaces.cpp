// SPDX-License-Identifier: GPL-3.0-or-later
#include "surfaces.h"

#include <cstring>
#include <ostream>

namespace testsurf {

namespace {
// Makes SDL surfaces with fixed channel masks and reads or writes their pixels one at a time. raw
// and setRaw find the pixel through at() and handle each pixel size; rgba, setRgba and fill build
// on them and assume 0xAARRGGBB, so they suit 32-bit surfaces only. Coordinates are not checked
// and no surface is locked here.
Surface make(int w, int h, int depth, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    return Surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, depth, r, g, b, a));
}
Uint8* at(SDL_Surface* s, int x, int y) {
    // The pitch is in bytes and may exceed width times pixel size, so rows must be stepped by it.
    return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
}
}  // namespace

Surface argb32(int w, int h) {
    Surface s = make(w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    SDL_SetAlpha(s.get(), SDL_SRCALPHA, 255);
    return s;
}
Surface xrgb32(int w, int h) { return make(w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0); }
Surface rgb565(int w, int h) { return make(w, h, 16, 0xF800, 0x07E0, 0x001F, 0); }
Surface rgb24(int w, int h) { return make(w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0); }
Surface palettised8(int w, int h) { return make(w, h, 8, 0, 0, 0, 0); }

std::uint32_t raw(SDL_Surface* s, int x, int y) {
    Uint8* p = at(s, x, y);
    switch (s->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2: {
        Uint16 v;
        // Copying the bytes avoids a misaligned or wrongly typed read.
        std::memcpy(&v, p, 2);
        return v;
    }
    case 3:
        // Byte 0 is the lowest, so the bytes 30 20 10 (hex) read as 0x102030.
        return p[0] | (p[1] << 8) | (p[2] << 16);
    default: {
        Uint32 v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
}

void setRaw(SDL_Surface* s, int x, int y, std::uint32_t v) {
    Uint8* p = at(s, x, y);
    switch (s->format->BytesPerPixel) {
    case 1:
        *p = static_cast<Uint8>(v);
        break;
    case 2: {
        Uint16 v16 = static_cast<Uint16>(v);
        std::memcpy(p, &v16, 2);
        break;
    }
    case 3:
        p[0] = v & 255;
        p[1] = (v >> 8) & 255;
        p[2] = (v >> 16) & 255;
        break;
    default:
        std::memcpy(p, &v, 4);
        break;
    }
}

Rgba rgba(SDL_Surface* s, int x, int y) {
    Uint32 v = raw(s, x, y);
    return Rgba{(v >> 16) & 255, (v >> 8) & 255, v & 255, v >> 24};
}

// Channels are not masked: a value above 255 would spill into its neighbour.
void setRgba(SDL_Surface* s, int x, int y, Rgba c) { setRaw(s, x, y, (c.a << 24) | (c.r << 16) | (c.g << 8) | c.b); }

void fill(SDL_Surface* s, Rgba c) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) setRgba(s, x, y, c);
}

}  // namespace testsurf
