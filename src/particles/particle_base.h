// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every particle: a point on a closed-form path (origin, constant
// velocity, constant acceleration) with a life span. Particles live in the
// small-block pool, each class in its own size class, and are owned by the
// ParticleEngine they are added to.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/geometry.h"

namespace E2 {

class ParticleBase {
public:
    enum Flag : std::uint32_t { alive = 1 };

    ParticleBase() = default;
    virtual ~ParticleBase() = default;
    ParticleBase(const ParticleBase&) = delete;
    ParticleBase& operator=(const ParticleBase&) = delete;

    virtual void update(std::uint32_t now, std::uint32_t dt) = 0;
    virtual void draw() = 0;

    bool isAlive() const { return (flags & alive) != 0; }

    // Every particle class takes its storage from the small-block pool; the
    // virtual destructor hands the dynamic type's size back on delete.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    ParticleBase* next = nullptr;  // link in the owning engine's list
    std::uint32_t lifetime = 0;    // ms; dies when age exceeds it
    std::uint32_t age = 0;         // ms lived
    std::uint16_t reserved = 0;
    Vec2<int> origin;        // position at age 0, logical pixels
    Vec2<int> velocity;      // pixels per second
    Vec2<int> acceleration;  // pixels per second squared
    Vec2<int> position;      // last computed position (written by draw)
    std::uint32_t flags = alive;
};

}  // namespace E2
