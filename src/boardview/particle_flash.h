// SPDX-License-Identifier: GPL-3.0-or-later
// One spark of the flash that rewards a digit entered without conflict (and
// of the puzzle-solved dialog's sparkles): an additive spark flying out of a
// point, gone within 200..799 ms.
#pragma once

#include "particles/particle.h"

class ParticleFlash : public E2::Particle {
public:
    // Draws lifetime, image, velocity and start offset from rand(), in that order.
    explicit ParticleFlash(Point cellCentre);
};
