// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the fixed 1024x768 logical layout space to the physical pixels of the
// video surface and back: one scale for both axes, the logical screen
// centred, the rest of the surface left over on two sides.
#pragma once

#include <SDL.h>

#include "core/geometry.h"

// A logical length at `ratio` physical pixels per logical pixel, rounded to
// the nearest pixel exactly as every mapping below rounds.
int scaledLength(int value, float ratio);

// Where the logical screen lies on a physical surface of a given size.
struct Letterbox {
    float scale = 1.0f;  // physical pixels per logical pixel
    Rect content;        // the logical screen, in physical pixels
    Rect cover;          // the logical screen scaled to cover the whole surface, centred
};
Letterbox letterboxOf(int physicalWidth, int physicalHeight);

class ScreenMap {
public:
    static constexpr int kLogicalWidth = 1024;
    static constexpr int kLogicalHeight = 768;

    void setPhysicalSize(int width, int height);
    int physicalWidth() const { return physW; }
    int physicalHeight() const { return physH; }
    bool isIdentity() const { return identity; }
    float scale() const { return box.scale; }
    // The logical screen in physical pixels; the whole surface unless letterboxed.
    const Rect& content() const { return box.content; }
    const Rect& cover() const { return box.cover; }
    bool letterboxed() const { return box.content != Rect(0, 0, physW, physH); }
    // The parts of the surface outside content(): 0 or 2 rectangles in `out`.
    int leftover(Rect out[2]) const;

    Point toPhysical(Point p) const;
    Point toLogical(Point p) const;
    Rect toPhysical(const Rect& r) const;
    Rect toLogical(const Rect& r) const;
    // A distance (a move, say) in logical pixels: scaled, not shifted.
    Point toLogicalDistance(Point d) const;
    // The whole physical screen in logical pixels, rounded outwards, so that
    // it covers the bands beside the logical screen too.
    Rect logicalScreen() const;
    // The (x, y) of a mouse motion or button event in logical pixels;
    // (0, 0) for any other event or none.
    Point logicalMousePosition(const SDL_Event* event) const;

private:
    int physW = kLogicalWidth;
    int physH = kLogicalHeight;
    bool identity = true;
    Letterbox box = letterboxOf(kLogicalWidth, kLogicalHeight);
    float inverse = 1.0f;  // logical pixels per physical pixel
};

// The process-wide mapping, created on first use.
ScreenMap& screenMap();
