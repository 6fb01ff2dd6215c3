// SPDX-License-Identifier: GPL-3.0-or-later
// "window.dat" in the per-user folder: the size of the window the player
// last had, one line of text "WIDTHxHEIGHT" (e.g. "1536x1152").
#pragma once

#include <string>

struct WindowSize {
    static constexpr int kMin = 200;     // a size kept outside is brought inside
    static constexpr int kMax = 16384;
    int width = 0, height = 0;  // 0x0: none kept
};

// The size in a line of text, each side clamped to kMin..kMax; 0x0 for
// anything but two positive numbers with an "x" between them.
WindowSize parseWindowSize(const std::string& text);
std::string windowSizeText(const WindowSize& size);

std::string windowSizeFilePath();
// 0x0 when the file is missing or foreign.
WindowSize loadWindowSize();
void saveWindowSize(const WindowSize& size);
