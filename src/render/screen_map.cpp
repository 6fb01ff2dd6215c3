// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/screen_map.h"

#include <cmath>

namespace {

// Every intermediate is rounded to single precision, as the layout figures
// (1023 -> 799 at 800x600) depend on it.
int scale(int value, float ratio) {
    float product = ratio * static_cast<float>(value);
    float shifted = product + 0.5f;
    return static_cast<int>(std::floor(shifted));
}

float ratioOf(int to, int from) { return static_cast<float>(static_cast<double>(to) / from); }

}  // namespace

void ScreenMap::setPhysicalSize(int width, int height) {
    physW = width;
    physH = height;
    identity = width == kLogicalWidth && height == kLogicalHeight;
}

Point ScreenMap::toPhysical(Point p) const {
    if (identity) return p;
    return Point(scale(p.x, ratioOf(physW, kLogicalWidth)), scale(p.y, ratioOf(physH, kLogicalHeight)));
}

Point ScreenMap::toLogical(Point p) const {
    if (identity) return p;
    return Point(scale(p.x, ratioOf(kLogicalWidth, physW)), scale(p.y, ratioOf(kLogicalHeight, physH)));
}

Rect ScreenMap::toPhysical(const Rect& r) const {
    if (identity) return r;
    float fx = ratioOf(physW, kLogicalWidth), fy = ratioOf(physH, kLogicalHeight);
    return Rect(scale(r.x, fx), scale(r.y, fy), scale(r.w, fx), scale(r.h, fy));
}

Rect ScreenMap::toLogical(const Rect& r) const {
    if (identity) return r;
    float fx = ratioOf(kLogicalWidth, physW), fy = ratioOf(kLogicalHeight, physH);
    return Rect(scale(r.x, fx), scale(r.y, fy), scale(r.w, fx), scale(r.h, fy));
}

Point ScreenMap::logicalMousePosition(const SDL_Event* event) const {
    if (!event) return Point(0, 0);
    switch (event->type) {
    case SDL_MOUSEMOTION:
        return toLogical(Point(event->motion.x, event->motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return toLogical(Point(event->button.x, event->button.y));
    default:
        return Point(0, 0);
    }
}

ScreenMap& screenMap() {
    static ScreenMap* map = new ScreenMap();  // lives until exit
    return *map;
}
