// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the fixed 1024x768 logical layout space to the physical pixels of the
// video surface and back.
#pragma once

#include <SDL.h>

#include "core/geometry.h"

class ScreenMap {
public:
    static constexpr int kLogicalWidth = 1024;
    static constexpr int kLogicalHeight = 768;

    void setPhysicalSize(int width, int height);
    int physicalWidth() const { return physW; }
    int physicalHeight() const { return physH; }
    bool isIdentity() const { return identity; }

    Point toPhysical(Point p) const;
    Point toLogical(Point p) const;
    Rect toPhysical(const Rect& r) const;
    Rect toLogical(const Rect& r) const;
    // The whole physical screen in logical pixels.
    Rect logicalScreen() const { return toLogical(Rect(0, 0, physW, physH)); }
    // The (x, y) of a mouse motion or button event in logical pixels;
    // (0, 0) for any other event or none.
    Point logicalMousePosition(const SDL_Event* event) const;

private:
    int physW = kLogicalWidth;
    int physH = kLogicalHeight;
    bool identity = true;
};

// The process-wide mapping, created on first use.
ScreenMap& screenMap();
