// SPDX-License-Identifier: GPL-3.0-or-later
// Vector forms of the commonest blend loops, for 4-byte surfaces whose
// channels are whole bytes and whose colour bytes line up. Each returns false
// when it does not apply, and the caller then runs the portable loop; where it
// applies it gives exactly the portable loop's result.
#pragma once

#include <SDL.h>

#include "render/blend_ops.h"

namespace blend {
namespace simd {

// Unscaled: source from (sx, sy), destination rectangle (dx, dy, w, h).
template <class Op>
bool unscaled(const Op&, SDL_Surface*, SDL_Surface*, int, int, int, int, int, int) {
    return false;
}
bool unscaled(const AlphaT& op, SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w, int h);
bool unscaled(const AdditiveT& op, SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w,
              int h);

// The full-opacity alpha blit with SDL 1.2's own per-pixel-alpha arithmetic,
// for a source with an alpha byte; false when it does not apply.
bool unscaledSdlAlpha(SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w, int h);

// SDL_gfx's alpha box over the clipped rectangle `r` of a 32-bit surface
// without alpha: d + ((c - d) * a >> 8) per channel, the colour itself at
// a = 255, the spare byte cleared; false when it does not apply.
bool boxAlpha(SDL_Surface* dst, const SDL_Rect& r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha);

// Stretched: `cols` are source byte offsets within a row, `rows` source rows.
template <class Op>
bool scaled(const Op&, SDL_Surface*, SDL_Surface*, int, int, int, int, const int*, const int*) {
    return false;
}
bool scaled(const AlphaT& op, SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int w, int h, const int* cols,
            const int* rows);
bool scaled(const AlphaFull& op, SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int w, int h,
            const int* cols, const int* rows);

}  // namespace simd
}  // namespace blend
