// SPDX-License-Identifier: GPL-3.0-or-later
// Integer points and rectangles of the engine (logical or physical pixels).
#pragma once

#include <cstdint>

namespace E2 {

template <typename T>
struct Vec2 {
    T x = 0;
    T y = 0;
    Vec2() = default;
    Vec2(T x_, T y_) : x(x_), y(y_) {}
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
};

// A rectangle of four 32-bit integers: position and size.
struct Rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
    Rect() = default;
    Rect(std::int32_t x_, std::int32_t y_, std::int32_t w_, std::int32_t h_)
        : x(x_), y(y_), w(w_), h(h_) {}
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

}  // namespace E2

using Point = E2::Vec2<int>;
using E2::Rect;

// The point a + (b - a) * t, each coordinate computed in single precision and
// truncated toward zero.
Point interpolatePoint(Point a, Point b, float t);
