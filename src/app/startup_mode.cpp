// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_mode.h"

StartupModeChoice chooseStartupMode(int desktopWidth, int desktopHeight, bool fullScreenOption) {
    StartupModeChoice c;
    bool known = desktopWidth > 0 && desktopHeight > 0;
    if (known) {
        float ratio = static_cast<float>(desktopWidth) / static_cast<float>(desktopHeight);
        c.wide = ratio >= 1.4f;
    }
    c.request.width = 1024;
    c.request.height = 768;
    c.request.fullScreen = fullScreenOption && !c.wide;
    if (!c.request.fullScreen && known && desktopWidth <= 1024 && desktopHeight <= 768) {
        c.request.width = 800;
        c.request.height = 600;
    }
    return c;
}
