// SPDX-License-Identifier: GPL-3.0-or-later
// The only way to draw: elements submit draw commands each frame; the display
// list finds the screen tiles whose commands changed since the last frame and
// redraws and pushes only those.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "core/geometry.h"

class Image;

// Command types (bits 0-2 of DisplayCmd::kind).
enum DisplayType : std::int32_t { kSurf = 1, kIm = 2, kRect = 4 };
// Blend modes (bits 3-7 of DisplayCmd::kind); exactly one must be set.
enum BlendMode : std::int32_t { kMatte = 8, kAlpha = 16, kAdditive = 32, kMultiply = 64, kDodge = 128 };
// Bit 8 of DisplayCmd::kind: a screen's background scaled to cover the whole
// surface, drawn only beside the logical screen when the window's shape
// leaves room there. submit adds one before each whole-screen picture.
constexpr std::int32_t kBackdrop = 256;

struct DisplayCmd {
    std::int32_t kind = 0;
    Image* image = nullptr;  // the picture of surf, the mask of im; null for rect
    std::int32_t x = 0, y = 0, w = 0, h = 0;  // logical when built, physical once submitted
    std::uint32_t value = 0;  // colour 0xRRGGBBAA for rect and im
    std::uint8_t opacity = 0;
};

// surf|alpha at `p`, sized like the image's surface (0x0 when not loaded).
DisplayCmd makeSurfCmd(Image* image, Point p, std::uint32_t value, std::uint8_t opacity);
// type|mode over `rect`; an image command with a 0x0 rect takes the image's size.
DisplayCmd makeCmd(const Rect& rect, std::int32_t type, std::int32_t mode, Image* image,
                   std::uint32_t value, std::uint8_t opacity);

class DisplayList {
public:
    DisplayList();
    ~DisplayList();
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;

    // Builds an n x n grid of tiles over a physical surface of the given size.
    void init(int width, int height, int n);
    // Forgets both frames, so the next frame redraws everything it covers.
    void invalidate();
    // Records a command for this frame (its rectangle mapped to physical
    // pixels); a picture over the whole logical screen gets its backdrop first.
    void submit(const DisplayCmd& cmd);
    // Finds and merges the tiles whose commands changed.
    void recalc();
    // Redraws the changed rectangles on `screen`.
    void exec(SDL_Surface* screen);
    // The rectangles to hand to SDL_UpdateRects this frame.
    int updateRects(SDL_Rect** rects);
    // This frame's commands become the previous frame's.
    void endFrame();

    // The rectangles exec redraws this frame, in the order they were merged:
    // within each merged rectangle of changed tiles, the box around the
    // commands that changed there.
    const std::vector<Rect>& execRects() const;
    // How many frames have ended (endFrame) since the program started.
    std::uint64_t frameCount() const { return frames; }
    // The commands submitted so far this frame, in submission order.
    const std::vector<DisplayCmd*>& currentCommands() const { return current; }

private:
    // Records `cmd` at the physical rectangle `r` in the tiles under it.
    void place(const DisplayCmd& cmd, const Rect& r);

    struct Impl;
    Impl* impl;
    std::vector<DisplayCmd*> current;
    std::uint64_t frames = 0;
};

// The process-wide display list, created on first use.
DisplayList& displayList();
