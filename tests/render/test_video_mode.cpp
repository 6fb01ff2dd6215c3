// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <SDL.h>

#include "render/image_cache.h"
#include "render/screen_map.h"
#include "render/video_mode.h"

namespace {

// Checks how a partial video request is completed, how points and rectangles convert between the
// 1024x768 logical screen and the window, and which scale pictures are made for. The resolving,
// mapping and scale tests work on plain numbers, while the VideoModeSet tests bring SDL video up
// first and shut it down at the end. The toggle test also changes program-wide state, namely the
// display shape, screen map and image cache scale, and so puts these back for later tests.
VideoMode request(int w, int h, bool full = false, int depth = 0) {
    VideoMode m;
    m.width = static_cast<std::uint16_t>(w);
    m.height = static_cast<std::uint16_t>(h);
    m.fullScreen = full;
    m.depth = static_cast<std::uint8_t>(depth);
    return m;
}

}  // namespace

// Zero means the size was not given. In these cases a lone 1024 or 768 brings its partner, and
// other gaps are filled from 800x600, so 640x0 becomes 640x600.
TEST(VideoModeDefaults, MissingSizesAreFilledIn) {
    struct Case {
        int w, h, wantW, wantH;
    } cases[] = {
        {1024, 0, 1024, 768}, {640, 0, 640, 600}, {800, 0, 800, 600}, {0, 768, 1024, 768},
        {0, 480, 800, 480},   {0, 600, 800, 600}, {0, 0, 800, 600},   {1024, 768, 1024, 768},
    };
    for (const Case& c : cases) {
        ResolvedVideoMode r = resolveVideoMode(request(c.w, c.h), 32);
        EXPECT_EQ(r.mode.width, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(r.mode.height, c.wantH) << c.w << "x" << c.h;
    }
}

// A requested depth of 0 takes the desktop's, and 16 when that is 0 too; an explicit 8 wins over a
// 24-bit desktop. Both flag values share 0x10000000 and differ in the bit for the display mode.
TEST(VideoModeDefaults, DepthAndFlagsFollowTheDisplayMode) {
    // Full screen keeps the desktop's depth as it keeps its size: no mode switch.
    ResolvedVideoMode full = resolveVideoMode(request(1024, 768, true), 32);
    EXPECT_EQ(full.mode.depth, 32);
    EXPECT_EQ(full.flags, 0x90000000u);
    ResolvedVideoMode window = resolveVideoMode(request(1024, 768, false), 24);
    EXPECT_EQ(window.mode.depth, 24);
    EXPECT_EQ(window.flags, 0x10000010u) << "a window is resizable";
    EXPECT_EQ(resolveVideoMode(request(1024, 768, false), 0).mode.depth, 16);
    EXPECT_EQ(resolveVideoMode(request(1024, 768, true), 0).mode.depth, 16);
    EXPECT_EQ(resolveVideoMode(request(1024, 768, false, 8), 24).mode.depth, 8);
}

TEST(VideoModeSet, DummyDriverReportsTheSurface) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    VideoMode m = request(1024, 0);
    VideoMode result;
    ASSERT_TRUE(setVideoMode(m, result));
    EXPECT_EQ(result.width, 1024);
    EXPECT_EQ(result.height, 768);
    EXPECT_FALSE(result.fullScreen);
    SDL_Quit();
}

TEST(ScreenMapping, EightHundredBySixHundredFigures) {
    ScreenMap map;
    map.setPhysicalSize(800, 600);
    EXPECT_FALSE(map.isIdentity());
    // The scale is 600/768 = 0.78125, so 1023 becomes 799.2 and lands on 799. Going back, 799
    // gives 1022.72, which must come out as 1023, so cutting off the fraction would fail.
    EXPECT_EQ(map.toPhysical(Point(1023, 767)), Point(799, 599));
    EXPECT_EQ(map.toPhysical(Rect(10, 10, 100, 37)), Rect(8, 8, 78, 29));
    EXPECT_EQ(map.toLogical(Point(799, 599)), Point(1023, 767));
    EXPECT_EQ(map.toLogical(Point(400, 300)), Point(512, 384));
    EXPECT_EQ(map.toLogical(Rect(0, 0, 800, 600)), Rect(0, 0, 1024, 768));
    map.setPhysicalSize(1024, 768);
    EXPECT_TRUE(map.isIdentity());
}

// A map that was never given a size is the identity, and points outside the screen are not
// clamped.
TEST(ScreenMapping, IdentityReturnsInputsUnchanged) {
    ScreenMap map;
    EXPECT_EQ(map.toPhysical(Point(-5, 9999)), Point(-5, 9999));
    EXPECT_EQ(map.toLogical(Rect(-3, -4, 5, 6)), Rect(-3, -4, 5, 6));
}

TEST(ScreenMapping, MousePositionOnlyForMouseEvents) {
    ScreenMap map;
    map.setPhysicalSize(800, 600);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = 400;
    e.button.y = 300;
    EXPECT_EQ(map.logicalMousePosition(&e), Point(512, 384));
    // Only the type changes; the coordinates written above are left in place, so the zero result
    // must come from checking the type.
    e.type = SDL_KEYDOWN;
    EXPECT_EQ(map.logicalMousePosition(&e), Point(0, 0));
    EXPECT_EQ(map.logicalMousePosition(nullptr), Point(0, 0));
}

// Pictures are made for the letterbox scale of the surface, except in the
// small 800x600 window, which keeps drawing the 1x pictures stretched.
TEST(PictureScale, FollowsTheLetterboxButNotTheSmallWindow) {
    // The exception is 800x600 alone: 640x480 still gets its true 640/1024 = 0.625.
    struct Case {
        int w, h;
        float scale;
    } cases[] = {{800, 600, 1.0f}, {1024, 768, 1.0f}, {1920, 1080, 1.40625f}, {2048, 1536, 2.0f},
                 {3840, 2160, 2.8125f}, {640, 480, 0.625f}, {1080, 1920, 1.0546875f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.scale, pictureScaleFor(c.w, c.h)) << c.w << "x" << c.h;
}

// A switch between full screen and window keeps the pictures when the pixel
// format stays: they are drawn as they are and made again for the new scale
// afterwards, instead of every file being read again at once.
TEST(VideoModeSet, AToggleKeepsThePicturesOfTheSameFormat) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    ASSERT_TRUE(setVideoMode(request(1024, 768), currentVideoMode()));
    adoptVideoSurface();
    DisplayShape& shape = displayShape();
    const DisplayShape saved = shape;
    // Full screen takes the desktop's size, so 2048/1024 gives the scale of 2 expected below.
    shape.desktopWidth = 2048;
    shape.desktopHeight = 1536;
    shape.windowWidth = 1024;
    shape.windowHeight = 768;
    ImageCache cache;
    Image* picture = cache.getLazy("kept");
    SDL_Surface* pixels = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    cache.adopt(picture, pixels);
    ASSERT_TRUE(toggleFullScreenWith(cache));
    EXPECT_TRUE(currentVideoMode().fullScreen);
    // The same surface pointer shows that the picture was neither freed nor remade by the switch.
    EXPECT_EQ(pixels, picture->surface);
    EXPECT_EQ(2.0f, imageCache().scale());
    shape = saved;
    cache.unloadAll();
    SDL_Quit();
    screenMap().setPhysicalSize(1024, 768);
    imageCache().setScale(1.0f);
}
