// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/screen_map.h"

#include <algorithm>
#include <cmath>

namespace {

// Fits the logical screen into a surface of another size and converts points, rectangles and
// distances between the two. setPhysicalSize has to run after each change of the surface size: it
// stores the letterbox, its reciprocal scale and the identity flag, and the conversions read only
// that stored state. Going to physical pixels scales first and then adds the content's corner;
// going back subtracts the corner first and then scales. At exactly 1024x768 the conversions
// return their input untouched.
int scaled(int value, float ratio) { return scaledLength(value, ratio); }

float ratioOf(int to, int from) { return static_cast<float>(static_cast<double>(to) / from); }

Rect centred(int width, int height, int physicalWidth, int physicalHeight) {
    return Rect((physicalWidth - width) / 2, (physicalHeight - height) / 2, width, height);
}

}  // namespace

// Every intermediate is rounded to single precision, as the layout figures
// (1023 -> 799 at 800x600) depend on it.
int scaledLength(int value, float ratio) {
    float product = ratio * static_cast<float>(value);
    float shifted = product + 0.5f;
    // Floor, not a plain cast, since positions left of or above the content are negative: -1.6 +
    // 0.5 = -1.1 must give -2, where a cast would give -1.
    return static_cast<int>(std::floor(shifted));
}

// For 1280x720 the ratios are 1.25 and 0.9375. The smaller gives content (160, 0, 960, 720); the
// larger gives cover (0, -120, 1280, 960), which overhangs the surface at top and bottom.
Letterbox letterboxOf(int physicalWidth, int physicalHeight) {
    const float fx = ratioOf(physicalWidth, ScreenMap::kLogicalWidth);
    const float fy = ratioOf(physicalHeight, ScreenMap::kLogicalHeight);
    Letterbox b;
    b.scale = std::min(fx, fy);
    // The side that sets the scale is filled exactly, whatever the rounding.
    const int w = fx <= fy ? physicalWidth : std::min(physicalWidth, scaled(ScreenMap::kLogicalWidth, b.scale));
    const int h = fy <= fx ? physicalHeight : std::min(physicalHeight, scaled(ScreenMap::kLogicalHeight, b.scale));
    b.content = centred(w, h, physicalWidth, physicalHeight);
    const float c = std::max(fx, fy);
    const int cw = fx >= fy ? physicalWidth : scaled(ScreenMap::kLogicalWidth, c);
    const int ch = fy >= fx ? physicalHeight : scaled(ScreenMap::kLogicalHeight, c);
    b.cover = centred(cw, ch, physicalWidth, physicalHeight);
    return b;
}

void ScreenMap::setPhysicalSize(int width, int height) {
    physW = width;
    physH = height;
    identity = width == kLogicalWidth && height == kLogicalHeight;
    box = letterboxOf(width, height);
    // Needs a positive size, as a scale of zero has no reciprocal. At 800x600 this is 1.28, which
    // takes 799 back to 1023.
    inverse = static_cast<float>(1.0 / static_cast<double>(box.scale));
}

// The bands lie on one axis only, because the other is filled exactly. When the spare width is
// odd, centring rounds down and the second band is one pixel wider.
int ScreenMap::leftover(Rect out[2]) const {
    const Rect& c = box.content;
    if (!letterboxed()) return 0;
    if (c.w < physW) {
        out[0] = Rect(0, 0, c.x, physH);
        out[1] = Rect(c.x + c.w, 0, physW - c.x - c.w, physH);
    } else {
        out[0] = Rect(0, 0, physW, c.y);
        out[1] = Rect(0, c.y + c.h, physW, physH - c.y - c.h);
    }
    return 2;
}

Point ScreenMap::toPhysical(Point p) const {
    if (identity) return p;
    return Point(box.content.x + scaled(p.x, box.scale), box.content.y + scaled(p.y, box.scale));
}

Point ScreenMap::toLogical(Point p) const {
    if (identity) return p;
    return Point(scaled(p.x - box.content.x, inverse), scaled(p.y - box.content.y, inverse));
}

Rect ScreenMap::toPhysical(const Rect& r) const {
    if (identity) return r;
    const float f = box.scale;
    // Sizes are scaled apart from positions, so a rectangle keeps its size wherever it is moved,
    // though neighbours that touch in logical pixels may overlap or part by one.
    return Rect(box.content.x + scaled(r.x, f), box.content.y + scaled(r.y, f), scaled(r.w, f), scaled(r.h, f));
}

Rect ScreenMap::toLogical(const Rect& r) const {
    if (identity) return r;
    const float f = inverse;
    return Rect(scaled(r.x - box.content.x, f), scaled(r.y - box.content.y, f), scaled(r.w, f), scaled(r.h, f));
}

Point ScreenMap::toLogicalDistance(Point d) const {
    if (identity) return d;
    return Point(scaled(d.x, inverse), scaled(d.y, inverse));
}

Rect ScreenMap::logicalScreen() const {
    if (!letterboxed()) return toLogical(Rect(0, 0, physW, physH));
    // At 1280x720 the left edge is -160 / 0.9375 = -170.67, so -171, and the right edge 1194.67
    // becomes 1195.
    const int left = static_cast<int>(std::floor(-box.content.x * inverse));
    const int top = static_cast<int>(std::floor(-box.content.y * inverse));
    const int right = static_cast<int>(std::ceil((physW - box.content.x) * inverse));
    const int bottom = static_cast<int>(std::ceil((physH - box.content.y) * inverse));
    return Rect(left, top, right - left, bottom - top);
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
