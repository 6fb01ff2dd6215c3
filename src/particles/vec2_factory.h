// SPDX-License-Identifier: GPL-3.0-or-later
// Generators of random points, drawing from the C library's rand() so that
// a seeded run repeats exactly.
#pragma once

#include "core/geometry.h"

namespace E2 {

namespace util {

// Something that makes values of T on demand.
template <typename T>
class Factory {
public:
    virtual ~Factory() = default;
    virtual T create() = 0;
};

}  // namespace util

template <typename T>
class Vec2Factory : public util::Factory<Vec2<T>> {};

// One draw of rand() reduced to 0..32767, the range the random formulas are
// made for (RAND_MAX is 32767 on some C libraries, 2^31 - 1 on glibc).
int rand15();
// rand15() / 32768: one draw in [0, 1).
double randomUnit();
// A random integer in [lo, hi): lo + trunc(rand15() / 32768.0 * (hi - lo)).
int randomInt(int lo, int hi);

// A random point inside the ellipse with the given radii around (0, 0): one
// draw for the angle, then one radial factor for x and one for y.
template <typename T>
class RandomVec2InEllipse : public Vec2Factory<T> {
public:
    RandomVec2InEllipse(T radiusX, T radiusY) : radiusX(radiusX), radiusY(radiusY) {}
    Vec2<T> create() override;

    T radiusX;
    T radiusY;
};

// A random point of the rectangle (left, top, width, height); y is drawn first.
template <typename T>
class RandomVec2InRect : public Vec2Factory<T> {
public:
    RandomVec2InRect(T left, T top, T width, T height) : left(left), top(top), width(width), height(height) {}
    explicit RandomVec2InRect(const Rect& r) : RandomVec2InRect(r.x, r.y, r.w, r.h) {}
    Vec2<T> create() override;

    T left;
    T top;
    T width;
    T height;
};

template <>
Vec2<int> RandomVec2InEllipse<int>::create();
template <>
Vec2<int> RandomVec2InRect<int>::create();

}  // namespace E2
