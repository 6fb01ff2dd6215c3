// SPDX-License-Identifier: GPL-3.0-or-later
#include "particles/particle.h"

#include <algorithm>
#include <cmath>

#include "particles/particle_images.h"
#include "render/display_list.h"
#include "render/image_cache.h"

namespace E2 {

namespace {

// One axis of the path: origin + v*s + a*s*s/2 with s = age / 1000, in whole
// pixels. age squared times the acceleration needs 64 bits.
int pathCoordinate(int origin, int velocity, int acceleration, std::uint32_t age) {
    const std::int64_t a = static_cast<std::int64_t>(age);
    const std::int64_t accelerated = a * a * acceleration / 2;
    const std::int64_t moved = static_cast<std::int64_t>(static_cast<double>(age) * 1000.0 * velocity);
    return origin + static_cast<int>((accelerated + moved) / 1000000);
}

std::uint8_t lerpByte(std::uint32_t from, std::uint32_t to, float t) {
    const float a = static_cast<float>(from);
    const float b = static_cast<float>(to);
    return static_cast<std::uint8_t>(static_cast<int>(std::floor(a + (b - a) * t)) & 0xFF);
}

}  // namespace

void Particle::update(std::uint32_t, std::uint32_t dt) {
    if (!isAlive()) return;
    age += dt;
    if (age > lifetime) flags &= ~static_cast<std::uint32_t>(alive);
}

float Particle::lifeFraction() const {
    // Emitters always give a lifetime; without one the particle is at its end
    // rather than at a NaN fraction.
    if (lifetime == 0) return 1.0f;
    return static_cast<float>(static_cast<double>(age) / static_cast<double>(lifetime));
}

Vec2<int> Particle::positionAt() const {
    return Vec2<int>(pathCoordinate(origin.x, velocity.x, acceleration.x, age),
                     pathCoordinate(origin.y, velocity.y, acceleration.y, age));
}

std::uint32_t Particle::colourAt(float t) const {
    const float c = std::min(std::max(t, 0.0f), 1.0f);
    std::uint32_t colour = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const std::uint8_t byte = lerpByte((colourStart >> shift) & 0xFF, (colourEnd >> shift) & 0xFF, c);
        colour |= static_cast<std::uint32_t>(byte) << shift;
    }
    return colour;
}

std::uint8_t Particle::alphaAt(float t) const {
    const float c = std::min(std::max(t, 0.0f), 1.0f);
    return lerpByte(alphaStart, alphaEnd, c);
}

void Particle::draw() {
    if (!isAlive()) return;
    Image* image = particleImage(imageIndex);
    // An unloaded picture (say during a video-mode switch) hides the
    // particle; it keeps aging all the same.
    if (!image || !image->isLoaded()) return;
    const float t = lifeFraction();
    position = positionAt();
    const Point s = interpolatePoint(scaleStart, scaleEnd, t);
    const int w = image->width() * s.x / kScaleOne;
    const int h = image->height() * s.y / kScaleOne;
    DisplayCmd cmd;
    cmd.kind = commandKind | blendMode;
    cmd.image = image;
    cmd.x = position.x - w / 2;
    cmd.y = position.y - h / 2;
    cmd.w = w;
    cmd.h = h;
    cmd.value = colourAt(t);
    cmd.opacity = alphaAt(t);
    displayList().submit(cmd);
}

}  // namespace E2
