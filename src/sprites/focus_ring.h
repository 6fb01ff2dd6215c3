// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard focus over the widgets of a screen or dialog. Tab (and, where
// allowed, the arrow keys) moves it from widget to widget, skipping disabled
// ones; a focused button shows its hover look; Return, the keypad's Enter
// and Space press it as a click would. Widgets other than buttons (sliders,
// check boxes, text fields) take part as Focusable: they show a look of
// their own and may use keys of their own while focused. A mouse move hands
// the focus back to the pointer. Nothing is focused until a key asks for it,
// its screen opens with a widget focused (open) or, with a home widget, the
// home widget is; a focused button that no longer shows its hover look (the
// pointer took it, or its screen was shown afresh) is focused no more.
#pragma once

#include <vector>

#include "core/input_event.h"

class ButtonSprite;
class TextSprite;

// A widget besides a button that can hold the keyboard focus.
class Focusable {
public:
    virtual ~Focusable() = default;
    // False makes the focus pass it by (a disabled widget).
    virtual bool canFocus() const { return true; }
    // Shows or hides the focused look.
    virtual void showFocus(bool on) = 0;
    // A key while focused, before the focus keys; true when used
    // (a slider's Left and Right).
    virtual bool focusKey(const InputEvent& key);
    // Return, keypad Enter or Space while focused; false leaves the key to the screen.
    virtual bool focusPress() { return false; }
};

// A one-line text field in a ring: it takes the typing (editable, its caret
// shown) only while it has the focus. Usually the ring's home widget.
class FieldFocus : public Focusable {
public:
    explicit FieldFocus(TextSprite& field) : field(field) {}
    void showFocus(bool on) override;

private:
    TextSprite& field;
};

class FocusRing {
public:
    // One widget of the ring: a button or another focusable widget (not owned).
    struct Item {
        Item(ButtonSprite* b) : button(b) {}  // NOLINT: a list of widgets reads as one
        Item(Focusable* f) : other(f) {}      // NOLINT
        ButtonSprite* button = nullptr;
        Focusable* other = nullptr;
    };

    // The buttons in their focus order (not owned); the focus is dropped.
    void setButtons(std::vector<ButtonSprite*> inOrder);
    // Any widgets in their focus order; the focus is dropped.
    void setItems(std::vector<Item> inOrder);
    // The widget that has the focus whenever no other has (a text field that
    // takes the typing); -1 for none. The home widget is focused at once.
    void setHome(int index);
    // False leaves the arrow keys to the screen (the board's cursor, a text field).
    void setArrowsMove(bool on) { arrowsMove = on; }

    // True when the event was a focus key, a key the focused widget used, or
    // pressed the focused widget. A mouse move drops the focus and is never used up.
    bool handleEvent(const InputEvent& event);
    // Moves the focus to the next (+1) or previous (-1) enabled widget.
    void move(int step);
    // Presses the focused widget; false when none is or it had nothing to do.
    bool press();
    // No focus any more (or the home widget's); a focused button that shows
    // its hover look goes back to Up.
    void clear();
    // Focuses the widget at `index` when it can take the focus.
    void focusAt(int index);
    // Its screen or dialog opens, its buttons settled at the pointer: the
    // widget at `index` is focused (Return presses it at once), and a button
    // the pointer lit goes back to Up until the pointer moves.
    void open(int index);

    // The focused button, or null when none is (or another widget is focused).
    ButtonSprite* focused();
    // The focused widget that is not a button, or null.
    Focusable* focusedOther();

private:
    // A focused button that lost its hover look gives the focus back (home).
    void dropStale();
    bool canFocus(const Item& item) const;
    void show(int index, bool on);

    std::vector<Item> items;
    int current = -1;  // index into items, -1 = none
    int home = -1;
    bool arrowsMove = true;
};
