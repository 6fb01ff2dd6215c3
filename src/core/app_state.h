// SPDX-License-Identifier: GPL-3.0-or-later
// The window's visibility and focus.
#pragma once

struct AppState {
    bool active = true;      // visible, not iconified
    bool inputFocus = true;  // keyboard focus
    bool mouseFocus = true;  // pointer inside the window
};

// AppState from a set of Focus bits (those that hold).
AppState appStateFromFocus(unsigned focus);
