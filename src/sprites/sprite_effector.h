// SPDX-License-Identifier: GPL-3.0-or-later
// Effectors change a sprite over time; the sprite owns them and updates them
// from its tick. MoveToEffector slides a sprite to a target; ChainedEffector
// runs a queue of effectors one after the other.
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry.h"

class Sprite;

class SpriteEffector {
public:
    explicit SpriteEffector(Sprite* sprite) : sprite(sprite) {}
    virtual ~SpriteEffector() = default;
    SpriteEffector(const SpriteEffector&) = delete;
    SpriteEffector& operator=(const SpriteEffector&) = delete;

    virtual bool isFinished() const;
    virtual void finish();
    virtual void update(std::uint32_t now, std::uint32_t dt) = 0;

    Sprite* sprite;  // the sprite it changes; not owned
    bool finished = false;
};

class MoveToEffector : public SpriteEffector {
public:
    // Moves the sprite from where it is when the effector first runs to
    // (targetX, targetY) in `duration` ms.
    MoveToEffector(Sprite* sprite, int targetX, int targetY, std::uint32_t duration);
    void update(std::uint32_t now, std::uint32_t dt) override;

    Point start;
    Point target;
    std::uint32_t elapsed = 0;
    std::uint32_t duration;
};

class ChainedEffector : public SpriteEffector {
public:
    // Either effector may be null; the chain owns the others.
    ChainedEffector(Sprite* sprite, SpriteEffector* first, SpriteEffector* second);
    ~ChainedEffector() override;
    // Updates the first effector of the queue; finishes when the queue is empty.
    void update(std::uint32_t now, std::uint32_t dt) override;
    // Adds a non-null effector at the end of the queue.
    virtual void append(SpriteEffector* effector);

    std::vector<SpriteEffector*> queue;  // owned
};
