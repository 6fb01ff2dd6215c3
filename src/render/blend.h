// SPDX-License-Identifier: GPL-3.0-or-later
// Software routines that carry out one draw command on a surface: image
// blits unscaled and stretched in the five blend modes, the mask tint and
// the additive / multiply / dodge rectangle fills. Integer arithmetic on
// 8-bit channels; any pair of 2-, 3- or 4-byte surfaces.
// Every routine returns 0, or -1 when a surface cannot be locked.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "render/display_list.h"

namespace blend {

// The whole of `src` at (at.x, at.y) of `dst`, clipped as SDL_UpperBlit.
// `mode` is one of kMatte, kAlpha, kAdditive, kMultiply, kDodge.
int blitUnscaled(BlendMode mode, SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& at, std::uint8_t opacity);
// The whole of `src` stretched (nearest neighbour) onto `target`.
int blitScaled(BlendMode mode, SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& target, std::uint8_t opacity);
// Tints `dst` with the colour 0xRRGGBBAA, weighted by the red channel of
// `mask` stretched onto `target`.
int maskTint(SDL_Surface* mask, SDL_Surface* dst, const SDL_Rect& target, std::uint32_t colour,
             std::uint8_t opacity);
// Additive, multiply or dodge fill of `rect` (within dst's clip rectangle)
// with 0xRRGGBBAA; an alpha byte of 0 draws nothing.
int fillRect(BlendMode mode, SDL_Surface* dst, const SDL_Rect& rect, std::uint32_t colour);

// The `count` source columns (or rows) sampled when `srcSize` pixels are
// stretched onto `dstSize` and the clipped drawing starts at source position
// `srcStart`; written to `out`.
void stretchSteps(int srcStart, int srcSize, int dstSize, int count, int* out);

}  // namespace blend
