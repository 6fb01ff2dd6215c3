// SPDX-License-Identifier: GPL-3.0-or-later
// A displayable element with a position and at most one image: the base of
// every picture, widget, text and digit. Owners forward tick, draw and
// handleEvent to their sprites; a sprite never sits on the screen stack.
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry.h"
#include "core/tde.h"

class Image;
class SpriteEffector;

class Sprite : public TDE {
public:
    // Bits of inputFlags: which mouse events handleEvent offers to the hooks.
    enum InputFlag : std::uint8_t { wantsMotion = 1, wantsButtons = 2 };

    Sprite();
    Sprite(Image* image, int x, int y);
    ~Sprite() override;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Runs the effectors; finished ones are deleted on the tick after they finish.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // 0 while effectors run, else kRestForever: a still picture.
    std::uint32_t restTime() const override;
    // One surf|alpha command at (x, y) at the image's size, when the surface exists.
    void draw() override;
    // Pointer dispatch to the hooks below; false for any other event.
    bool handleEvent(const InputEvent& event) override;

    // Hooks for subclasses; noButton is true when no mouse button is held.
    virtual bool onMouseMove(int px, int py, bool noButton);
    virtual bool onMouseDown(int px, int py);
    virtual bool onMouseUp(int px, int py);
    virtual bool hitTestPoint(Point p) const;
    // True inside the loaded image: x <= px < x + width, y <= py < y + height.
    virtual bool hitTest(int px, int py) const;
    virtual void setPositionPoint(Point p);
    virtual void setPosition(int px, int py);
    // Centres the image on the logical screen centre (512, 384).
    virtual void centreOnScreen();
    // Puts the image's centre at p (halves truncated); without a surface moves to p.
    virtual void centreOn(Point p);
    virtual Point getPosition() const;
    // (x, y, width, height); 0x0 for an unloaded surface, 1x1 with no image at all.
    virtual Rect getRect() const;
    // Loads / frees the image's surface through the image cache; the record stays.
    virtual void loadImage();
    virtual void unloadImage();
    // Takes ownership; runs alongside the effectors already present.
    virtual void addEffector(SpriteEffector* effector);
    // Takes ownership; runs after the effectors already present have finished.
    virtual void queueEffector(SpriteEffector* effector);
    virtual void clearEffectors();

    // The image surface's size; 0 when there is no image or it is not loaded.
    int imageWidth() const;
    int imageHeight() const;

    std::int32_t x = 0;
    std::int32_t y = 0;
    Image* image = nullptr;  // owned by the image cache
    std::uint8_t inputFlags = 0;
    std::vector<SpriteEffector*> effectors;  // owned, in order of addition
};
