// SPDX-License-Identifier: GPL-3.0-or-later
// Resizes a picture with a smooth filter, for pictures made at one scale and
// drawn at another: shrinking by area averaging, growing by linear blending,
// with colours weighted by their alpha so that transparent pixels lend no
// colour to the edges.
#pragma once

#include <SDL.h>

// A new surface of width x height in the pixel format of `source`, which
// must have 4 bytes per pixel; null when the sizes are not positive or SDL
// cannot make the surface. `source` is left as it is.
SDL_Surface* resampleSurface(SDL_Surface* source, int width, int height);
