// A knob dragged horizontally between minX and maxX; a click on the track
// moves the knob there at once. The sprite's image is the knob and its x
// the knob's left edge.
#pragma once


#include "core/geometry.h"
#include "sprites/listener_list.h"
#include "sprites/sprite.h"

class HSliderSprite : public Sprite {
public:
    // Told whenever a pointer action moved the knob; the result is not used.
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
    bool onMouseUp(int px, int py) override;
    // The knob's picture or the track.
    bool hitTest(int px, int py) const override;

    // (x - minX) / (maxX - minX); 0 when minX equals maxX.
    virtual float value() const;
    // Places the knob for v clamped to 0..1 (NaN as 0), without notifying.
    virtual void setValue(float v);
    // Not owned; called in the order added.
    virtual void addListener(Listener* listener);

    bool dragging = false;
    int minX = 0;
    int maxX = 1024;
    Rect track;  // the clickable groove, screen coordinates
    ListenerList<Listener> listeners;

private:
    // Moves the knob to px clamped to [minX, maxX]; notifies when it moved.
    void moveKnob(int px);
};
