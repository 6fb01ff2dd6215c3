// SPDX-License-Identifier: GPL-3.0-or-later
// Owns a set of particles: updates them, draws them newest first and deletes
// the dead ones after every update of a tick.
#pragma once

#include <cstdint>

#include "particles/particle_base.h"

namespace E2 {

class ParticleEngine {
public:
    ParticleEngine() = default;
    virtual ~ParticleEngine();
    ParticleEngine(const ParticleEngine&) = delete;
    ParticleEngine& operator=(const ParticleEngine&) = delete;

    // Draws every particle from the newest to the oldest.
    virtual void draw();
    // Updates every particle, then deletes those no longer alive.
    virtual void tick(std::uint32_t now, std::uint32_t dt);
    // 0 while any particle lives (it moves at every update), else forever.
    std::uint32_t restTime() const { return isEmpty() ? 0xFFFFFFFFu : 0; }
    // Takes ownership and puts the particle first; null does nothing.
    virtual ParticleBase* add(ParticleBase* particle);
    virtual void clear();
    virtual bool isEmpty() const;

    // Number of particles held (walks the list).
    int count() const;

    ParticleBase* head = nullptr;
};

}  // namespace E2
