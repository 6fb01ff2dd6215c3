// SPDX-License-Identifier: GPL-3.0-or-later
// Additive, multiply and dodge rectangle fills.
#include <algorithm>

#include "render/blend.h"
#include "render/blend_ops.h"

namespace blend {

namespace {

// Fills a clipped rectangle by running one per-channel formula on each pixel in place. fillRect
// turns away other modes, empty rectangles and colours that draw nothing before it locks the
// surface; fill then picks the formula, and forEachPixel runs it through the accessor withAccess
// supplies for the surface's format. The colour's alpha byte is only an on/off switch: 1 and 255
// draw the same.
struct FillColour {
    unsigned r, g, b;
};

// The rectangle within the clip rectangle; false when nothing is left.
bool clipFill(const SDL_Surface* dst, const SDL_Rect& rect, SDL_Rect& out) {
    const SDL_Rect& c = dst->clip_rect;
    int x0 = std::max<int>(rect.x, c.x);
    int y0 = std::max<int>(rect.y, c.y);
    int x1 = std::min<int>(rect.x + rect.w, c.x + c.w);
    int y1 = std::min<int>(rect.y + rect.h, c.y + c.h);
    // Must come before the casts below: a negative width or height would wrap to a large Uint16.
    if (x1 <= x0 || y1 <= y0) return false;
    out = SDL_Rect{static_cast<Sint16>(x0), static_cast<Sint16>(y0), static_cast<Uint16>(x1 - x0),
                   static_cast<Uint16>(y1 - y0)};
    return true;
}

// Does no clipping or locking: `r` must already lie inside the surface and the pixels must be
// accessible.
template <class A, class Fn>
void forEachPixelWith(const A a, SDL_Surface* dst, const SDL_Rect& r, Fn fn) {
    Uint8* row = static_cast<Uint8*>(dst->pixels) + r.y * dst->pitch + r.x * a.bytes;
    for (int y = 0; y < r.h; ++y, row += dst->pitch) {
        Uint8* p = row;
        for (int x = 0; x < r.w; ++x, p += a.bytes) {
            Px d = a.read(p);
            fn(d);
            a.write(p, d);
        }
    }
}

template <class Fn>
void forEachPixel(SDL_Surface* dst, const SDL_Rect& r, Fn fn) {
    withAccess(dst->format, [&](const auto& a) { forEachPixelWith(a, dst, r, fn); });
}

void fill(BlendMode mode, SDL_Surface* dst, const SDL_Rect& r, FillColour c) {
    switch (mode) {
    case kAdditive:
        forEachPixel(dst, r, [c](Px& d) {
            d.r = sat(d.r + c.r);
            d.g = sat(d.g + c.g);
            d.b = sat(d.b + c.b);
        });
        break;
    case kMultiply:
        forEachPixel(dst, r, [c](Px& d) {
            // The shift divides by 256, not 255: 200 with 128 gives 100, but 255 with 255 gives
            // 254.
            d.r = (d.r * c.r) >> 8;
            d.g = (d.g * c.g) >> 8;
            d.b = (d.b * c.b) >> 8;
        });
        break;
    case kDodge:
        forEachPixel(dst, r, [c](Px& d) {
            // For example, d = 100 and c = 128 give 25600 / 127 = 201; c = 255 gives 255 even over
            // black.
            d.r = dodgeChannel(d.r, c.r);
            d.g = dodgeChannel(d.g, c.g);
            d.b = dodgeChannel(d.b, c.b);
        });
        break;
    default:
        break;
    }
}

}  // namespace

int fillRect(BlendMode mode, SDL_Surface* dst, const SDL_Rect& rect, std::uint32_t colour) {
    if (!dst || (mode != kAdditive && mode != kMultiply && mode != kDodge)) return 0;
    SDL_Rect r;
    if (!clipFill(dst, rect, r)) return 0;
    FillColour c{(colour >> 24) & 255, (colour >> 16) & 255, (colour >> 8) & 255};
    if ((colour & 255) == 0) return 0;
    if (mode == kAdditive && c.r == 0 && c.g == 0 && c.b == 0) return 0;
    // Without this exit a white multiply would darken each nonzero channel by one.
    if (mode == kMultiply && c.r == 255 && c.g == 255 && c.b == 255) return 0;
    if (SDL_MUSTLOCK(dst) && SDL_LockSurface(dst) < 0) return -1;
    fill(mode, dst, r, c);
    if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
    return 0;
}

}  // namespace blend
