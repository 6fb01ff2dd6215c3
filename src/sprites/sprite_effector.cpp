// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite_effector.h"

#include "sprites/sprite.h"

bool SpriteEffector::isFinished() const { return finished; }
void SpriteEffector::finish() { finished = true; }

// ---- MoveToEffector --------------------------------------------------------

MoveToEffector::MoveToEffector(Sprite* sprite, int targetX, int targetY, std::uint32_t duration)
    : SpriteEffector(sprite), start(sprite->getPosition()), target(targetX, targetY), duration(duration) {}

void MoveToEffector::update(std::uint32_t, std::uint32_t dt) {
    if (finished) return;
    // The motion starts from wherever the sprite is when it first runs,
    // which matters when it waited in a chain behind another effector.
    if (elapsed == 0) start = sprite->getPosition();
    elapsed += dt;
    // A duration of 0 has no motion to share out: the sprite jumps.
    if (elapsed > duration || duration == 0) {
        sprite->setPositionPoint(target);
        finish();
        return;
    }
    const float t = static_cast<float>(elapsed) / static_cast<float>(duration);
    sprite->setPositionPoint(interpolatePoint(start, target, t));
}

// ---- ChainedEffector -------------------------------------------------------

ChainedEffector::ChainedEffector(Sprite* sprite, SpriteEffector* first, SpriteEffector* second)
    : SpriteEffector(sprite) {
    append(first);
    append(second);
}

ChainedEffector::~ChainedEffector() {
    for (SpriteEffector* e : queue) delete e;
}

void ChainedEffector::update(std::uint32_t now, std::uint32_t dt) {
    if (!queue.empty()) {
        SpriteEffector* current = queue.front();
        current->update(now, dt);
        if (!current->isFinished()) return;
        queue.erase(queue.begin());
        delete current;
        // The next one starts on the next update, with its own clock at 0.
        if (!queue.empty()) return;
    }
    finish();
}

void ChainedEffector::append(SpriteEffector* effector) {
    if (effector) queue.push_back(effector);
}
