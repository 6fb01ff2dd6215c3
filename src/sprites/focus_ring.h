// A keyboard focus over the buttons of a screen or dialog. Tab (and, where
// allowed, the arrow keys) moves it from button to button, skipping disabled
// ones; the focused button shows its hover look; Return, the keypad's Enter
// and Space press it as a click would. A mouse move hands the focus back to
// the pointer. Nothing is focused until a key asks for it, and a focused
// button that no longer shows its hover look (the pointer took it, or its
// screen was shown afresh) is focused no more.
#pragma once

#include <SDL.h>

#include <vector>

class ButtonSprite;

class FocusRing {
public:
    // The buttons in their focus order (not owned); the focus is dropped.
    void setButtons(std::vector<ButtonSprite*> inOrder);
    // False leaves the arrow keys to the screen (the board's cursor).
    void setArrowsMove(bool on) { arrowsMove = on; }

    // True when the event was a focus key or pressed the focused button.
    // A mouse move drops the focus and is never used up.
    bool handleEvent(const SDL_Event* event);
    // Moves the focus to the next (+1) or previous (-1) enabled button.
    void move(int step);
    // Clicks the focused button; false when none is.
    bool press();
    // No focus any more; a focused button that shows its hover look goes back to Up.
    void clear();

    ButtonSprite* focused();

private:
    std::vector<ButtonSprite*> buttons;
    int current = -1;  // index into buttons, -1 = none
    bool arrowsMove = true;
};
