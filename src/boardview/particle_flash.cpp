// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardview/particle_flash.h"

#include "particles/vec2_factory.h"
#include "render/display_list.h"

// Sets up one fading spark from random draws: its lifetime, one of two images with about equal
// chance, its velocity, and a start scattered around the given point.
ParticleFlash::ParticleFlash(Point cellCentre) {
    lifetime = static_cast<std::uint32_t>(E2::randomInt(200, 800));
    imageIndex = E2::rand15() < 16383 ? 1 : 3;
    alphaStart = 255;
    alphaEnd = 0;
    blendMode = kAdditive;
    E2::RandomVec2InEllipse<int> speed(400, 300);
    velocity = speed.create();
    E2::RandomVec2InEllipse<int> spread(30, 30);
    origin = cellCentre + spread.create();
}
