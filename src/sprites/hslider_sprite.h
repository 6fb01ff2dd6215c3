// SPDX-License-Identifier: GPL-3.0-or-later
// A knob dragged horizontally between minX and maxX; a click on the track
// moves the knob there at once. The sprite's image is the knob and its x
// the knob's left edge. With the keyboard focus it shows a lit knob, and
// Left and Right move it by a twentieth of the way.
#pragma once

#include "core/geometry.h"
#include "sprites/listener_list.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"

class Image;

class HSliderSprite : public Sprite, public Focusable {
public:
    // Key presses from one end to the other.
    static constexpr int kKeySteps = 20;

    // Told whenever a pointer action or a key moved the knob; the result is not used.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void sliderChanged(HSliderSprite& slider) = 0;
    };

    HSliderSprite();
    ~HSliderSprite() override;

    // Drags the knob while a button is held; a motion without one ends the drag.
    bool onMouseMove(int px, int py, bool noButton) override;
    // On the knob: starts a drag. On the track: jumps the knob there.
    bool onMouseDown(int px, int py) override;
    // Ends a drag; the knob settles (see keptSteps).
    bool onMouseUp(int px, int py) override;
    // The knob's picture or the track.
    bool hitTest(int px, int py) const override;

    // (x - minX) / (maxX - minX); 0 when minX equals maxX.
    virtual float value() const;
    // Places the knob for v clamped to 0..1 (NaN as 0), without notifying.
    virtual void setValue(float v);
    // Not owned; called in the order added.
    virtual void addListener(Listener* listener);

    // Both knob pictures that are present.
    void loadImage() override;
    void unloadImage() override;
    // The lit knob (when there is one) while focused.
    void showFocus(bool on) override;
    // Left and Right move the knob to the previous or next of kKeySteps + 1
    // evenly spaced places and notify, with byKey set meanwhile.
    bool focusKey(const InputEvent& key) override;

    bool dragging = false;
    // When above 0: a knob let go (a drag's end, a click on the track) moves
    // to the nearest of keptSteps + 1 evenly spaced values, placed as
    // setValue places them, so a value kept at that precision puts the knob
    // back where it was left.
    int keptSteps = 0;
    int minX = 0;
    int maxX = 1024;
    Rect track;  // the clickable groove, screen coordinates
    ListenerList<Listener> listeners;
    Image* litImage = nullptr;  // the focused knob; traded with image while focused
    bool focused = false;
    bool byKey = false;  // true while listeners hear of a move made by a key

private:
    void settle();
    // Moves the knob to px clamped to [minX, maxX]; notifies when it moved.
    void moveKnob(int px);
};
