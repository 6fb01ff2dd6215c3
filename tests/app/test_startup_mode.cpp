#include <gtest/gtest.h>

#include "app/startup_mode.h"

TEST(StartupMode, EveryDesktopAndFullScreenCombination) {
    struct Case {
        int dw, dh;
        bool fullOption;
        bool wantWide, wantFull;
        int wantW, wantH;
    } cases[] = {
        {1920, 1080, true, true, false, 1024, 768},   // wide: full screen forced off
        {1920, 1080, false, true, false, 1024, 768},
        {1280, 800, true, true, false, 1024, 768},    // ratio 1.6
        {1400, 1000, true, true, false, 1024, 768},   // ratio exactly 1.4 counts as wide
        {1399, 1000, true, false, true, 1024, 768},
        {1024, 768, true, false, true, 1024, 768},    // full screen at the desktop's size
        {1024, 768, false, false, false, 800, 600},   // a 1024x768 window would not fit
        {800, 600, false, false, false, 800, 600},
        {1280, 1024, false, false, false, 1024, 768},  // ratio 1.25
        {1280, 1024, true, false, true, 1024, 768},
        {1024, 800, false, false, false, 1024, 768},   // taller than 768: fits
        {0, 768, false, false, false, 1024, 768},      // unknown desktop: no rule applies
        {1024, 0, true, false, true, 1024, 768},
    };
    for (const Case& c : cases) {
        StartupModeChoice m = chooseStartupMode(c.dw, c.dh, c.fullOption);
        SCOPED_TRACE(testing::Message() << c.dw << "x" << c.dh << " full=" << c.fullOption);
        EXPECT_EQ(m.wide, c.wantWide);
        EXPECT_EQ(m.request.fullScreen, c.wantFull);
        EXPECT_EQ(m.request.width, c.wantW);
        EXPECT_EQ(m.request.height, c.wantH);
        EXPECT_EQ(m.request.depth, 0);
    }
}
