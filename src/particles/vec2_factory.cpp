// SPDX-License-Identifier: GPL-3.0-or-later
#include "particles/vec2_factory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace E2 {

namespace {
const double kTwoPi = 6.283185307179586;
}

// The identity where RAND_MAX is 32767, the low 15 bits where it is larger.
int rand15() { return std::rand() % 32768; }

double randomUnit() { return rand15() / 32768.0; }

int randomInt(int lo, int hi) { return lo + static_cast<int>(randomUnit() * (hi - lo)); }

template <>
Vec2<int> RandomVec2InEllipse<int>::create() {
    const double angle = std::min(2.0 * randomUnit() - 1.0, 1.0) * kTwoPi;
    const double u = std::min(randomUnit(), 1.0);
    const double v = std::min(randomUnit(), 1.0);
    // x and y take independent radial factors, so the points crowd toward
    // the axes; the emitters' look depends on it.
    return Vec2<int>(static_cast<int>(std::cos(angle) * radiusX * u), static_cast<int>(std::sin(angle) * radiusY * v));
}

template <>
Vec2<int> RandomVec2InRect<int>::create() {
    const int dy = std::min(static_cast<int>(randomUnit() * height), height);
    const int dx = std::min(static_cast<int>(randomUnit() * width), width);
    return Vec2<int>(left + dx, top + dy);
}

}  // namespace E2
