// SPDX-License-Identifier: GPL-3.0-or-later
// The one scale and the letterbox on every window shape, and points and
// rectangles mapped both ways with them.
#include <gtest/gtest.h>

#include "render/screen_map.h"

namespace {

struct Shape {
    int w, h;
    float scale;
    Rect content, cover;
};

const Shape kShapes[] = {
    {800, 600, 0.78125f, Rect(0, 0, 800, 600), Rect(0, 0, 800, 600)},
    {1024, 768, 1.0f, Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 768)},
    {1366, 768, 1.0f, Rect(171, 0, 1024, 768), Rect(0, -128, 1366, 1025)},
    {1920, 1080, 1.40625f, Rect(240, 0, 1440, 1080), Rect(0, -180, 1920, 1440)},
    {2560, 1440, 1.875f, Rect(320, 0, 1920, 1440), Rect(0, -240, 2560, 1920)},
    {3840, 2160, 2.8125f, Rect(480, 0, 2880, 2160), Rect(0, -360, 3840, 2880)},
    {1080, 1920, 1.0546875f, Rect(0, 555, 1080, 810), Rect(-740, 0, 2560, 1920)},
    {1536, 1152, 1.5f, Rect(0, 0, 1536, 1152), Rect(0, 0, 1536, 1152)},
    {2048, 1536, 2.0f, Rect(0, 0, 2048, 1536), Rect(0, 0, 2048, 1536)},
};

}  // namespace

TEST(ScreenMapShapes, ScaleContentAndCoverOfEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const Letterbox b = letterboxOf(s.w, s.h);
        EXPECT_FLOAT_EQ(b.scale, s.scale);
        EXPECT_EQ(b.content, s.content);
        EXPECT_EQ(b.cover, s.cover);
    }
}

TEST(ScreenMapShapes, PointsMapBothWaysAndTheBandsFillTheRest) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        ScreenMap map;
        map.setPhysicalSize(s.w, s.h);
        // The logical screen's corners land on the content's corners.
        EXPECT_EQ(map.toPhysical(Point(0, 0)), Point(s.content.x, s.content.y));
        const Point far = map.toPhysical(Point(1024, 768));
        EXPECT_NEAR(far.x, s.content.x + s.content.w, 1);
        EXPECT_NEAR(far.y, s.content.y + s.content.h, 1);
        // A physical pixel goes to the logical pixel it shows, and back to
        // within one logical pixel's size.
        for (Point logical : {Point(0, 0), Point(512, 384), Point(1023, 767), Point(137, 701)}) {
            const Point back = map.toLogical(map.toPhysical(logical));
            EXPECT_NEAR(back.x, logical.x, 1) << logical.x;
            EXPECT_NEAR(back.y, logical.y, 1) << logical.y;
        }
        EXPECT_EQ(map.toLogical(Point(s.content.x, s.content.y)), Point(0, 0));
        // A move is scaled but never shifted by the band.
        EXPECT_EQ(map.toLogicalDistance(Point(0, 0)), Point(0, 0));
        // The whole surface in logical pixels reaches at least every edge.
        const Rect whole = map.toPhysical(map.logicalScreen());
        EXPECT_LE(whole.x, 0);
        EXPECT_LE(whole.y, 0);
        EXPECT_GE(whole.x + whole.w, s.w);
        EXPECT_GE(whole.y + whole.h, s.h);
        // The content and the bands tile the surface.
        Rect bands[2];
        const int n = map.leftover(bands);
        long area = static_cast<long>(s.content.w) * s.content.h;
        for (int i = 0; i < n; ++i) area += static_cast<long>(bands[i].w) * bands[i].h;
        EXPECT_EQ(area, static_cast<long>(s.w) * s.h);
        EXPECT_EQ(n == 0, s.content == Rect(0, 0, s.w, s.h));
    }
}

TEST(ScreenMapShapes, ClickOnABoardCellAtOneAndAHalf) {
    ScreenMap map;
    map.setPhysicalSize(1536, 1152);
    EXPECT_EQ(map.toLogical(Point(300, 450)), Point(200, 300));
    EXPECT_EQ(map.toPhysical(Rect(200, 300, 50, 50)), Rect(300, 450, 75, 75));
    map.setPhysicalSize(1920, 1080);  // letterboxed: the band's pixels lie left of 0
    EXPECT_EQ(map.toLogical(Point(240, 0)), Point(0, 0));
    EXPECT_LT(map.toLogical(Point(100, 500)).x, 0);
    EXPECT_GT(map.toLogical(Point(1800, 500)).x, 1023);
}
