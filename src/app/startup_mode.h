// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up choice of video mode from the desktop size, the full-screen
// option and the window size the player kept: full screen at the desktop's
// size, or a window of the kept size, or else of the largest step of scale
// that leaves room for the desktop's panels and a title bar.
#pragma once

#include "render/video_mode.h"

struct StartupModeChoice {
    VideoMode request;  // what to hand to setVideoMode
    int windowWidth = 1024, windowHeight = 768;  // the window's size, now or after full screen
};

// The window of the first start on a desktop: the largest of the steps of
// scale whose window takes at most nine tenths of the desktop's height and
// nineteen twentieths of its width; below 1x, the largest scale that fits
// so. 1024x768 on an unknown desktop (0 for either size).
void firstWindowSize(int desktopWidth, int desktopHeight, int& width, int& height);

// desktopWidth/Height as SDL_GetVideoInfo reports them (0 when unknown);
// keptWidth/Height the window size kept from the last run (0 when none).
StartupModeChoice chooseStartupMode(int desktopWidth, int desktopHeight, bool fullScreenOption, int keptWidth = 0,
                                    int keptHeight = 0);
