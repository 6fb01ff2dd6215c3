// SPDX-License-Identifier: GPL-3.0-or-later
// A button that sprays small glowing particles while the pointer is on it
// (the main menu's buttons). The particles glow underneath the button.
#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "particles/particle.h"
#include "particles/particle_engine.h"
#include "sprites/button_sprite.h"

// One sparkle of a ParticleButton: it lives only while a 64 x 64 square
// around it lies wholly inside the button that emitted it.
class ButtonParticle : public E2::Particle {
public:
    static constexpr int kHalfSize = 32;  // half the side of the square that must stay inside

    explicit ButtonParticle(const Rect& buttonRect);

    // Ages the particle, then kills it once its square leaves buttonRect.
    void update(std::uint32_t now, std::uint32_t dt) override;

    Rect buttonRect;  // the emitting button's getRect at creation
};

class ParticleButton : public ButtonSprite {
public:
    static constexpr float kParticleEffectsLevel = 0.5f;  // least effects level that sprays
    static constexpr std::uint16_t kParticleImage = 2;

    ParticleButton() = default;
    ~ParticleButton() override;

    // The button's tick, the particles' tick, then new particles while lit by
    // the pointer (not the keyboard's focus), enabled and spraying at an
    // effects level of 0.5 or more; otherwise the spray goes.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // 0 while particles fly or it sprays them, else the button's.
    std::uint32_t restTime() const override;
    // The particles first, then the button and its glow over them.
    void draw() override;
    void stateChanged(ButtonState old) override;

    // A new particle from the button's centre; the caller adds it to `particles`.
    ButtonParticle* spawnParticle();

    E2::ParticleEngine particles;
    // False keeps the button from spraying (one over words, which the light would wash out).
    bool sprays = true;

private:
    bool spraying() const;
};

// How many particles a lit button emits in one tick of dt ms at `effectsLevel`
// (0.5 or more): the effects factor times (dt / 10 + 1), at least one.
int particlesPerTick(float effectsLevel, std::uint32_t dt);
