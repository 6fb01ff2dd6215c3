// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_mode.h"

#include <algorithm>
#include <cmath>

namespace {

// Works out the window size and the video mode to ask for at start-up. chooseStartupMode settles
// the window first, from the kept size or through firstWindowSize, and then the request; the
// window size is filled in for full screen too, ready for leaving it.
constexpr double kSteps[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};
constexpr double kHeightShare = 0.9;  // the rest for panels and the title bar
constexpr double kWidthShare = 0.95;

int scaled(int logical, double scale) { return static_cast<int>(std::floor(logical * scale + 0.5)); }

}  // namespace

void firstWindowSize(int desktopWidth, int desktopHeight, int& width, int& height) {
    width = 1024;
    height = 768;
    if (desktopWidth <= 0 || desktopHeight <= 0) return;
    // The tighter direction decides: on 1920x1080 the height allows 1.27 and the width 1.78, so
    // the step is 1.25 and the window 1280x960.
    const double room = std::min(desktopHeight * kHeightShare / 768.0, desktopWidth * kWidthShare / 1024.0);
    double scale = room;
    if (room >= 1.0) {
        // The steps ascend, so the last one that fits is the largest.
        for (double step : kSteps)
            if (step <= room) scale = step;
    }
    width = scaled(1024, scale);
    height = scaled(768, scale);
}

StartupModeChoice chooseStartupMode(int desktopWidth, int desktopHeight, bool fullScreenOption, int keptWidth,
                                    int keptHeight) {
    StartupModeChoice c;
    const bool known = desktopWidth > 0 && desktopHeight > 0;
    if (keptWidth > 0 && keptHeight > 0) {
        // A window kept from a larger desktop must still fit on this one.
        c.windowWidth = known ? std::min(keptWidth, desktopWidth) : keptWidth;
        c.windowHeight = known ? std::min(keptHeight, desktopHeight) : keptHeight;
    } else {
        firstWindowSize(desktopWidth, desktopHeight, c.windowWidth, c.windowHeight);
    }
    c.request.fullScreen = fullScreenOption;
    const bool atDesktop = fullScreenOption && known;
    // Full screen on an unknown desktop falls back to 1024x768, whatever window size was kept.
    c.request.width = static_cast<std::uint16_t>(atDesktop ? desktopWidth : fullScreenOption ? 1024 : c.windowWidth);
    c.request.height = static_cast<std::uint16_t>(atDesktop ? desktopHeight : fullScreenOption ? 768 : c.windowHeight);
    return c;
}
