// SPDX-License-Identifier: GPL-3.0-or-later
// Small surfaces with known pixel layouts for the rendering tests.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <ostream>

namespace testsurf {

struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, Free>;

// 0xAARRGGBB pixels with per-pixel alpha, like a converted picture.
Surface argb32(int w, int h);
// 0x00RRGGBB pixels without alpha, like a 32-bit video surface.
Surface xrgb32(int w, int h);
Surface rgb565(int w, int h);
Surface rgb24(int w, int h);
Surface palettised8(int w, int h);

// The raw pixel value at (x, y), whatever the pixel size.
std::uint32_t raw(SDL_Surface* s, int x, int y);
void setRaw(SDL_Surface* s, int x, int y, std::uint32_t v);

// 8-bit channels of a 32-bit surface made above.
struct Rgba {
    unsigned r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", a " << c.a << ")";
}
Rgba rgba(SDL_Surface* s, int x, int y);
void setRgba(SDL_Surface* s, int x, int y, Rgba c);
void fill(SDL_Surface* s, Rgba c);

}  // namespace testsurf
