// SPDX-License-Identifier: GPL-3.0-or-later
// A two-picture toggle. Mouse presses reach it, and with the keyboard focus
// Return or Space toggles it; an optional hit rectangle widens the clickable
// area, so the label beside the box can be clicked too. While focused, a
// soft light picture lies over the box and its label.
#pragma once

#include <optional>

#include "core/geometry.h"
#include "sprites/focus_ring.h"
#include "sprites/listener_list.h"
#include "sprites/sprite.h"

class Image;

class CheckboxSprite : public Sprite, public Focusable {
public:
    // How far the focus light reaches beyond the hit area on each side.
    static constexpr int kFocusMargin = 6;

    // Told when a click or a key changed the box; the result is not used.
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
    // The current picture, then the focus light while focused (at any
    // effects level: it tells where the keys go).
    void draw() override;
    // Loads the pictures that are present and shows the current one again.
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

    void showFocus(bool on) override { focused = on; }
    // Toggles the box as a click does.
    bool focusPress() override;

    bool checked = false;
    Image* uncheckedImage = nullptr;  // may be absent: the screen shows the empty box
    Image* checkedImage = nullptr;
    ListenerList<Listener> listeners;
    std::optional<Rect> hitRect;  // relative to (x, y)
    Image* focusImage = nullptr;   // drawn kFocusMargin up and left of the hit area
    bool focused = false;
};
