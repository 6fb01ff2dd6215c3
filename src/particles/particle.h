// SPDX-License-Identifier: GPL-3.0-or-later
// The drawable particle: one of the twelve particle images, centred on its
// position, with colour, opacity and scale interpolated over its life.
#pragma once

#include <cstdint>

#include "particles/particle_base.h"

namespace E2 {

class Particle : public ParticleBase {
public:
    // Scale unit of scaleStart / scaleEnd: 2048 means 1.0.
    static constexpr int kScaleOne = 2048;

    Particle() = default;

    // Ages the particle; it dies when its age exceeds its lifetime.
    void update(std::uint32_t now, std::uint32_t dt) override;
    // Computes position, colour, opacity and size for the current age and
    // submits one command; nothing while dead or while its image is not loaded.
    void draw() override;

    // age / lifetime in single precision (1 for a lifetime of 0).
    float lifeFraction() const;
    // The path at the current age: origin + v*s + a*s*s/2 for s seconds,
    // in whole pixels (64-bit integer arithmetic).
    Vec2<int> positionAt() const;
    // Colours and opacities at t (clamped to 0..1).
    std::uint32_t colourAt(float t) const;
    std::uint8_t alphaAt(float t) const;

    std::uint32_t colourStart = 0xFFFFFFFFu;  // 0xRRGGBBAA at age 0
    std::uint32_t colourEnd = 0x000000FFu;    // at age == lifetime
    std::uint16_t imageIndex = 0;             // 0..11
    std::uint8_t alphaStart = 255;
    std::uint8_t alphaEnd = 0;
    Vec2<int> scaleStart{kScaleOne, kScaleOne};
    Vec2<int> scaleEnd{kScaleOne, kScaleOne};
    std::int32_t commandKind = 1;  // DisplayCmd type, kSurf
    std::int32_t blendMode = 16;   // DisplayCmd blend mode, kAlpha (kAdditive = 32)
};

}  // namespace E2
