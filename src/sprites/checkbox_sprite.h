// A two-picture toggle. Only mouse presses reach it; an optional hit
// rectangle widens the clickable area, so the label beside the box can be
// clicked too.
#pragma once

#include <optional>

#include "core/geometry.h"
#include "sprites/listener_list.h"
#include "sprites/sprite.h"

class Image;

class CheckboxSprite : public Sprite {
public:
    // Told when a click changed the box; the result is not used.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void checkboxChanged(CheckboxSprite& box) = 0;
    };

    CheckboxSprite();
    ~CheckboxSprite() override;

    // A press toggles the box and notifies the listeners.
    bool onMouseDown(int px, int py) override;
    // Inside hitArea().
    bool hitTest(int px, int py) const override;
    // Loads both pictures that are present and shows the current one again.
    void loadImage() override;
    void unloadImage() override;

    // Sets the value and its picture without telling anyone.
    virtual void setChecked(bool b);
    // Not owned; called in the order added.
    virtual void addListener(Listener* listener);
    // hitRect moved to the box's position, or else the current picture's rectangle.
    virtual Rect hitArea() const;

    // setChecked, then every listener hears of it when the value changed.
    void changeChecked(bool b);

    bool checked = false;
    Image* uncheckedImage = nullptr;  // may be absent: the screen shows the empty box
    Image* checkedImage = nullptr;
    ListenerList<Listener> listeners;
    std::optional<Rect> hitRect;  // relative to (x, y)
};
