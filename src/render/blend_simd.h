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
