// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/particle_button.h"

#include <algorithm>

#include "core/settings.h"
#include "particles/vec2_factory.h"
#include "render/display_list.h"

namespace {

// A 64 x 64 square's edge coordinate lies within [start, start + length).
bool within(int v, int start, int length) { return v >= start && v < start + length; }

}  // namespace

// ---------------------------------------------------------------- ButtonParticle

ButtonParticle::ButtonParticle(const Rect& rect) : buttonRect(rect) {
    // Doubling stretches the drawn 500 to 1000 into a lifetime of 1000 to 2000.
    lifetime = static_cast<std::uint32_t>(E2::randomInt(500, 1000)) * 2;
    imageIndex = ParticleButton::kParticleImage;
    alphaStart = 255;
    alphaEnd = 0;
    blendMode = kAdditive;
    // Equal start and end scales keep the size constant, so only the opacity changes.
    scaleEnd = scaleStart;
    origin = E2::Vec2<int>(rect.x + rect.w / 2, rect.y + rect.h / 2);
    E2::RandomVec2InEllipse<int> spread(90, 10);
    const E2::Vec2<int> v = spread.create();
    velocity = E2::Vec2<int>(v.x * 2, v.y * 2);
}

void ButtonParticle::update(std::uint32_t now, std::uint32_t dt) {
    E2::Particle::update(now, dt);
    // The test uses the position of the last draw; all four edges are held to
    // the same half-open ranges.
    const int left = position.x - kHalfSize;
    const int top = position.y - kHalfSize;
    const int side = 2 * kHalfSize;
    const Rect& r = buttonRect;
    const bool inside = within(left, r.x, r.w) && within(top, r.y, r.h) && within(left + side, r.x, r.w) &&
                        within(top + side, r.y, r.h);
    if (!inside) flags &= ~static_cast<std::uint32_t>(alive);
}

// ---------------------------------------------------------------- ParticleButton

int particlesPerTick(float effectsLevel, std::uint32_t dt) {
    // At a factor of 1, 20 ms gives 3 particles; fractions are cut off, and the minimum of 1 keeps
    // short ticks spraying.
    const int n = static_cast<int>(effectsFactor(effectsLevel) * (static_cast<float>(dt) / 10.0f + 1.0f));
    return std::max(n, 1);
}

ParticleButton::~ParticleButton() { particles.clear(); }

void ParticleButton::tick(std::uint32_t now, std::uint32_t dt) {
    ButtonSprite::tick(now, dt);
    particles.tick(now, dt);
    if (spraying()) {
        const int n = particlesPerTick(settings().effectsLevel, dt);
        for (int i = 0; i < n; ++i) particles.add(spawnParticle());
    } else {
        particles.clear();
    }
}

bool ParticleButton::spraying() const {
    // The keyboard's focus lights the button without a spray: a menu that
    // opens focused rests until the player does something.
    return sprays && !keyFocused && isEnabled() && isLit(state) && settings().effectsLevel >= kParticleEffectsLevel;
}

std::uint32_t ParticleButton::restTime() const {
    return spraying() || !particles.isEmpty() ? 0 : ButtonSprite::restTime();
}

void ParticleButton::draw() {
    particles.draw();
    ButtonSprite::draw();
}

void ParticleButton::stateChanged(ButtonState old) { ButtonSprite::stateChanged(old); }

ButtonParticle* ParticleButton::spawnParticle() { return new ButtonParticle(getRect()); }
