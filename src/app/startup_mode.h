// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up choice of video mode from the desktop size and the full-screen
// option: wide desktops always get a window; a window that would not fit on
// the desktop shrinks to 800x600.
#pragma once

#include "render/video_mode.h"

struct StartupModeChoice {
    VideoMode request;  // what to hand to setVideoMode
    bool wide = false;  // desktop ratio >= 1.4: full screen is switched off for good
};

// desktopWidth/Height as SDL_GetVideoInfo reports them (0 when unknown).
StartupModeChoice chooseStartupMode(int desktopWidth, int desktopHeight, bool fullScreenOption);
