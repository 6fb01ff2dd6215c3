// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/startup_mode.h"

// The first window on each desktop players have: a step of scale that leaves
// a tenth of the height for panels and a title bar, below 1x where even
// that does not fit.
TEST(StartupMode, FirstWindowIsTheLargestComfortableStepOfScale) {
    struct Case {
        int dw, dh, wantW, wantH;
    } cases[] = {
        {800, 600, 720, 540},      // 0.703: smaller than 1x, all of it shown
        {1024, 768, 922, 691},     // 0.9
        {1366, 768, 922, 691},     // the laptop panel: the height decides
        {1280, 1024, 1024, 768},   // 1x
        {1920, 1080, 1280, 960},   // 1.25x
        {2560, 1440, 1536, 1152},  // 1.5x
        {3840, 2160, 2560, 1920},  // 2.5x
        {1080, 1920, 1024, 768},   // portrait: the width decides
        {5120, 2880, 3072, 2304},  // 3x
        {0, 768, 1024, 768},       // unknown desktop
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        firstWindowSize(c.dw, c.dh, w, h);
        EXPECT_EQ(w, c.wantW) << c.dw << "x" << c.dh;
        EXPECT_EQ(h, c.wantH) << c.dw << "x" << c.dh;
    }
}

TEST(StartupMode, FullScreenAtTheDesktopsSizeOnEveryShapeAndTheKeptWindowSize) {
    struct Case {
        int dw, dh;
        bool full;
        int keptW, keptH;
        int wantW, wantH, wantWindowW, wantWindowH;
    } cases[] = {
        {1920, 1080, true, 0, 0, 1920, 1080, 1280, 960},     // full screen kept on a wide desktop
        {800, 600, true, 0, 0, 800, 600, 720, 540},          // full screen fits any desktop
        {1080, 1920, true, 0, 0, 1080, 1920, 1024, 768},     // and a portrait one
        {1920, 1080, false, 0, 0, 1280, 960, 1280, 960},
        {1920, 1080, false, 1500, 900, 1500, 900, 1500, 900},  // the player's own size
        {1920, 1080, true, 1500, 900, 1920, 1080, 1500, 900},  // ... waiting behind full screen
        {1366, 768, false, 2560, 1920, 1366, 768, 1366, 768},  // a kept size larger than this desktop
        {0, 0, true, 0, 0, 1024, 768, 1024, 768},             // unknown desktop
    };
    for (const Case& c : cases) {
        StartupModeChoice m = chooseStartupMode(c.dw, c.dh, c.full, c.keptW, c.keptH);
        SCOPED_TRACE(testing::Message() << c.dw << "x" << c.dh << " full=" << c.full << " kept " << c.keptW);
        EXPECT_EQ(m.request.fullScreen, c.full);
        EXPECT_EQ(m.request.width, c.wantW);
        EXPECT_EQ(m.request.height, c.wantH);
        EXPECT_EQ(m.windowWidth, c.wantWindowW);
        EXPECT_EQ(m.windowHeight, c.wantWindowH);
        EXPECT_EQ(m.request.depth, 0);
    }
}
