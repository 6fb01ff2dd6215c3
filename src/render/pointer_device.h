// SPDX-License-Identifier: GPL-3.0-or-later
// The system's pointer as the window sees it, in physical pixels: where it
// is and which buttons are held, and moving it.
#pragma once

struct PointerDeviceState {
    int x = 0, y = 0;   // physical pixels of the window
    unsigned held = 0;  // Button::mask bits
};

PointerDeviceState pointerDeviceState();
// Moves the pointer to the physical position (x, y) of the window.
void warpPointerDevice(int x, int y);
