// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/geometry.h"

// Moves from a toward b by the fraction t: 0 to 10 at 0.25 gives 2.
Point interpolatePoint(Point a, Point b, float t) {
    const float px = a.x + (b.x - a.x) * t;
    const float py = a.y + (b.y - a.y) * t;
    return Point(static_cast<int>(px), static_cast<int>(py));
}
