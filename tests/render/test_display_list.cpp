// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "memory/small_block_pool.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "surfaces.h"

using namespace testsurf;

// Found by argument-dependent lookup, so at global scope; local to this file.
static bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
// googletest looks this up to print a rectangle in a failed comparison; without it the message
// would show only the raw bytes.
static void PrintTo(const SDL_Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

namespace {

// SDL_Rect has 16-bit fields and brace initialisation rejects narrowing from int, hence the casts.
// Coordinates must fit in 16 bits, and sizes must not be negative.
SDL_Rect R(int x, int y, int w, int h) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
}

// Colours are packed with red in the top byte and alpha in the lowest, so the default is opaque
// red. The null image leaves makeCmd no size to borrow, so a zero width or height stays as given.
DisplayCmd rectCmd(int x, int y, int w, int h, std::uint32_t colour = 0xFF0000FFu, std::uint8_t opacity = 255,
                   std::int32_t mode = kMatte) {
    return makeCmd(Rect(x, y, w, h), kRect, mode, nullptr, colour, opacity);
}

class DisplayListTest : public testing::Test {
protected:
    void SetUp() override {
        // At this physical size commands pass through the map unscaled, so tests can write
        // expected rectangles in the same coordinates they submit.
        screenMap().setPhysicalSize(1024, 768);
        // Eight tiles a side make 64 tiles of 128 by 96 pixels; the expected rectangles in the
        // tests are built from these numbers.
        list.init(1024, 768, 8);
    }
    // The map is shared and outlives the fixture, so a test that switches to 800x600 must not
    // leave that scale to the next one.
    void TearDown() override { screenMap().setPhysicalSize(1024, 768); }

    // One frame without drawing: submit, recalc, read the update rectangles.
    std::vector<SDL_Rect> frame(const std::vector<DisplayCmd>& cmds) {
        for (const DisplayCmd& c : cmds) list.submit(c);
        list.recalc();
        SDL_Rect* rects = nullptr;
        int n = list.updateRects(&rects);
        // The rectangles are copied out before endFrame, so the result does not depend on how long
        // the list keeps its own array.
        std::vector<SDL_Rect> out(rects, rects + n);
        // Makes these commands the previous frame, which the next recalc compares against.
        list.endFrame();
        return out;
    }

    // A picture record with pixels of its own (owned by the cache).
    Image* picture(const std::string& name, int w, int h, Rgba colour) {
        Image* image = cache.getLazy(name);
        // The top byte is an alpha channel, so the alpha of the colour passed in is stored in each
        // pixel and counts when the picture is blended.
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
        SDL_SetAlpha(s, SDL_SRCALPHA, 255);
        fill(s, colour);
        cache.adopt(image, s);
        return image;
    }

    DisplayList list;
    ImageCache cache;
};

}  // namespace

TEST_F(DisplayListTest, UnchangedFrameGivesNoUpdateRectangles) {
    std::vector<DisplayCmd> screen = {rectCmd(0, 0, 1024, 768), rectCmd(300, 200, 50, 50, 0x00FF00FFu)};
    // There is no earlier frame to match, so all 64 tiles are dirty and merge into one rectangle.
    EXPECT_EQ((std::vector<SDL_Rect>{R(0, 0, 1024, 768)}), frame(screen));
    EXPECT_TRUE(frame(screen).empty());
    EXPECT_TRUE(list.execRects().empty());
}

TEST_F(DisplayListTest, InvalidateRedrawsEveryTileThatGetsACommand) {
    std::vector<DisplayCmd> screen = {rectCmd(0, 0, 1024, 768)};
    frame(screen);
    frame(screen);
    // Drops the remembered frame, so a tile counts as changed as soon as it gets a command, even
    // if the commands are the same as before.
    list.invalidate();
    EXPECT_EQ((std::vector<SDL_Rect>{R(0, 0, 1024, 768)}), frame(screen));
    std::vector<DisplayCmd> small = {rectCmd(10, 10, 5, 5)};
    // This frame still dirties the whole screen, since the background has gone from every tile.
    // The invalidate after it forgets that, and only tile 0, which holds the small rectangle, is
    // left to report.
    frame(small);
    list.invalidate();
    EXPECT_EQ((std::vector<SDL_Rect>{R(0, 0, 128, 96)}), frame(small));  // empty tiles stay untouched
}

// Dirty neighbours in a row form a run, and a run extends a rectangle that ends right above it
// only if both span the same columns. In the second case row 0 has columns 2-3 but row 1 only
// column 2, so two rectangles result. The off-screen case covers x -50 to 50 and y 700 to 900,
// which leaves column 0 of row 7, starting at 7 * 96 = 672.
TEST_F(DisplayListTest, DirtyTilesMergeIntoRectangles) {
    struct Case {
        const char* name;
        std::vector<DisplayCmd> cmds;
        std::vector<SDL_Rect> expected;
    } cases[] = {
        {"columns 2-3 of rows 0 and 1", {rectCmd(256, 0, 256, 192)}, {R(256, 0, 256, 192)}},
        {"columns 2-3 of row 0, column 2 of row 1",
         {rectCmd(256, 0, 256, 96), rectCmd(256, 96, 128, 96)},
         {R(256, 0, 256, 96), R(256, 96, 128, 96)}},
        {"column 0 of rows 0 and 2", {rectCmd(0, 0, 128, 96), rectCmd(0, 192, 128, 96)},
         {R(0, 0, 128, 96), R(0, 192, 128, 96)}},
        {"runs join the first rectangle that ends above them",
         {rectCmd(0, 0, 256, 288), rectCmd(384, 96, 128, 96), rectCmd(896, 96, 128, 192)},
         {R(0, 0, 256, 288), R(384, 96, 128, 96), R(896, 96, 128, 192)}},
        {"a rectangle ending at a tile's left edge stays out of it", {rectCmd(0, 0, 128, 96)}, {R(0, 0, 128, 96)}},
        {"zero size touches nothing", {rectCmd(100, 100, 0, 50)}, {}},
        {"partly off screen", {rectCmd(-50, 700, 100, 200)}, {R(0, 672, 128, 96)}},
    };
    for (Case& c : cases) {
        // Without this, tiles the previous case drew in and this one leaves empty would be dirty
        // too.
        list.invalidate();
        EXPECT_EQ(c.expected, frame(c.cmds)) << c.name;
    }
}

// Each command lands in exactly the tiles its rectangle overlaps strictly,
// found by division: checked against a test of every tile for rectangles
// inside, across, on the edges of and outside the screen, on a grid that
// divides the screen and on one whose last row and column are wider, to
// reach the screen's edge.
TEST_F(DisplayListTest, CommandsLandInTheTilesTheyOverlap) {
    // 803 / 8 is 100 and 605 / 8 is 75, so on the second grid the last column starts at 700 and is
    // 103 wide, and the last row starts at 525 and is 80 high.
    const int sizes[][2] = {{1024, 768}, {803, 605}};
    // Pairs of start and length, used for both axes, which gives 14 * 14 rectangles per screen.
    // {-5, 3} ends before the screen while {-5, 6} just reaches pixel 0; {127, 1} stops at a tile
    // edge while {127, 2} crosses it; the last two are empty and negative.
    const int spans[][2] = {{0, 1},    {-5, 3},   {-5, 6},   {127, 1},  {127, 2},  {128, 128}, {100, 700},
                            {-300, 2000}, {1000, 50}, {799, 30}, {1100, 40}, {96, 96},   {33, 0},    {0, -20}};
    for (const auto& size : sizes) {
        screenMap().setPhysicalSize(1024, 768);  // commands pass unscaled: the rectangles are physical
        list.init(size[0], size[1], 8);
        const int tw = size[0] / 8, th = size[1] / 8;
        for (const auto& sx : spans)
            for (const auto& sy : spans) {
                // With no previous frame, the dirty tiles are exactly those the single command
                // landed in.
                list.invalidate();
                list.submit(rectCmd(sx[0], sy[0], sx[1], sy[1]));
                list.recalc();
                std::vector<bool> drawn(64, false);
                SDL_Rect* rects = nullptr;
                const int count = list.updateRects(&rects);
                for (int i = 0; i < count; ++i) {
                    const SDL_Rect& q = rects[i];
                    // Turns the merged rectangles back into tiles. A rectangle that reaches the
                    // right edge ends at 803, and 803 / 100 is 8, so the wider last column still
                    // counts as one; the min keeps the index inside the grid.
                    for (int ty = q.y / th; ty < std::min((q.y + q.h) / th, 8); ++ty)
                        for (int tx = q.x / tw; tx < std::min((q.x + q.w) / tw, 8); ++tx) drawn[ty * 8 + tx] = true;
                }
                list.endFrame();
                for (int t = 0; t < 64; ++t) {
                    const int x = (t % 8) * tw, y = (t / 8) * th;
                    const int w = t % 8 == 7 ? size[0] - x : tw, h = t / 8 == 7 ? size[1] - y : th;
                    // Both ranges exclude their end, so a rectangle ending at 128 misses the tile
                    // that starts there. The size checks are needed because an empty span at 33
                    // would otherwise pass the comparisons for the tile from 0 to 128.
                    const bool overlaps = sx[1] > 0 && sy[1] > 0 && x < sx[0] + sx[1] && sx[0] < x + w &&
                                          y < sy[0] + sy[1] && sy[0] < y + h;
                    // An assertion, so the first wrong tile ends the test instead of one bad rule
                    // flooding the output with failures.
                    ASSERT_EQ(overlaps, drawn[t]) << "screen " << size[0] << "x" << size[1] << ", rectangle "
                                                  << sx[0] << "," << sy[0] << " " << sx[1] << "x" << sy[1]
                                                  << ", tile " << t;
                }
            }
    }
}

TEST_F(DisplayListTest, ChangesThatDirtyTiles) {
    // Two records with identical pixels: the comparison goes by the record a command points to,
    // not by what it looks like.
    Image* one = picture("one", 10, 10, Rgba{1, 2, 3, 255});
    Image* twin = picture("twin", 10, 10, Rgba{1, 2, 3, 255});
    // These overlap, and both cross x = 128 within row 0, so a change to either dirties tiles 0
    // and 1, which merge to 256x96.
    DisplayCmd a = rectCmd(100, 50, 60, 20), b = rectCmd(120, 60, 60, 20, 0x00FF00FFu);
    DisplayCmd moved = a;
    moved.x += 1;
    DisplayCmd dimmer = a;
    dimmer.opacity = 254;
    DisplayCmd recoloured = a;
    recoloured.value = 0xFF0001FFu;
    // A tile is dirty if it gains, loses or alters a command. Moving from x 120 to 121 makes an 8
    // pixel wide rectangle end at 129 and enter tile 1; moving from 127 to 128 makes it leave tile
    // 0, which must be redrawn to erase it.
    struct Case {
        const char* name;
        std::vector<DisplayCmd> before, after;
        std::vector<SDL_Rect> expected;
    } cases[] = {
        {"swapped order dirties shared tiles", {a, b}, {b, a}, {R(0, 0, 256, 96)}},
        {"opacity only", {a}, {dimmer}, {R(0, 0, 256, 96)}},
        {"value only", {a}, {recoloured}, {R(0, 0, 256, 96)}},
        {"another record with the same pixels", {makeSurfCmd(one, Point(0, 0), 0, 255)},
         {makeSurfCmd(twin, Point(0, 0), 0, 255)}, {R(0, 0, 128, 96)}},
        {"moved by a pixel", {rectCmd(120, 0, 8, 8)}, {rectCmd(121, 0, 8, 8)}, {R(0, 0, 256, 96)}},
        {"moved off a tile", {rectCmd(127, 0, 8, 8)}, {rectCmd(128, 0, 8, 8)}, {R(0, 0, 256, 96)}},
        {"the same commands", {a, b}, {a, b}, {}},
    };
    for (Case& c : cases) {
        list.invalidate();
        // Only sets up the frame to compare with; its own rectangles do not matter.
        frame(c.before);
        EXPECT_EQ(c.expected, frame(c.after)) << c.name;
    }
}

TEST_F(DisplayListTest, MapsLogicalRectanglesToTheSmallScreen) {
    // Must come before the submits, because a command is scaled when it is submitted, not in
    // recalc.
    screenMap().setPhysicalSize(800, 600);
    list.init(800, 600, 8);
    list.submit(rectCmd(0, 0, 1024, 768));
    list.submit(rectCmd(10, 10, 100, 37));
    ASSERT_EQ(2u, list.currentCommands().size());
    const DisplayCmd& mapped = *list.currentCommands()[1];
    // The scale is 800 / 1024 = 0.78125: 10 becomes 7.8 and is stored as 8, 100 becomes 78.1 and
    // is stored as 78, 37 becomes 28.9 and is stored as 29.
    EXPECT_EQ(Rect(8, 8, 78, 29), Rect(mapped.x, mapped.y, mapped.w, mapped.h));
    list.recalc();
    SDL_Rect* rects = nullptr;
    // The background dirties every tile, so the smaller command adds no rectangle of its own.
    ASSERT_EQ(1, list.updateRects(&rects));
    EXPECT_EQ(R(0, 0, 800, 600), rects[0]);
    list.endFrame();
}

TEST_F(DisplayListTest, BuildsCommandsSizedByTheirImage) {
    Image* pic = picture("pic", 12, 7, Rgba{0, 0, 0, 255});
    Image* lazy = cache.getLazy("not loaded");
    DisplayCmd s = makeSurfCmd(pic, Point(5, 6), 0x11223344u, 99);
    EXPECT_EQ(kSurf | kAlpha, s.kind);
    EXPECT_EQ(Rect(5, 6, 12, 7), Rect(s.x, s.y, s.w, s.h));
    EXPECT_EQ(0x11223344u, s.value);
    EXPECT_EQ(99, s.opacity);
    // A record without pixels has no size yet, so the command is built with an empty rectangle
    // rather than failing.
    DisplayCmd unloaded = makeSurfCmd(lazy, Point(5, 6), 0, 255);
    EXPECT_EQ(Rect(5, 6, 0, 0), Rect(unloaded.x, unloaded.y, unloaded.w, unloaded.h));
    // Width and height both zero ask for the image's own size.
    DisplayCmd sized = makeCmd(Rect(1, 2, 0, 0), kIm, kAdditive, pic, 0, 255);
    EXPECT_EQ(Rect(1, 2, 12, 7), Rect(sized.x, sized.y, sized.w, sized.h));
    EXPECT_EQ(kIm | kAdditive, sized.kind);
    // One zero alone does not: the rectangle is kept as given, and stays empty.
    DisplayCmd kept = makeCmd(Rect(1, 2, 0, 5), kSurf, kAlpha, pic, 0, 255);
    EXPECT_EQ(Rect(1, 2, 0, 5), Rect(kept.x, kept.y, kept.w, kept.h));
}

// ---------------------------------------------------------------- drawing

namespace {

class DisplayListDrawTest : public DisplayListTest {
protected:
    void SetUp() override {
        // googletest calls only the most derived SetUp, so the map and the list are set up only
        // through this call.
        DisplayListTest::SetUp();
        // A blue that no test draws with, so a pixel still showing it was not touched. The screen
        // has no alpha channel, which is why the expected colours carry alpha 0.
        fill(screen.get(), Rgba{0, 0, 200, 0});
    }
    // The order matters: recalc works out the changed tiles that exec then draws, and endFrame
    // keeps the commands for the next comparison.
    void draw(const std::vector<DisplayCmd>& cmds) {
        for (const DisplayCmd& c : cmds) list.submit(c);
        list.recalc();
        list.exec(screen.get());
        list.endFrame();
    }
    Rgba at(int x, int y) { return rgba(screen.get(), x, y); }

    Surface screen = xrgb32(1024, 768);
};

}  // namespace

// Only changed tiles are redrawn, and within them only the box around the
// commands that changed (and one more column and row, which an alpha box
// reaches): everything else on screen is left as it was.
TEST_F(DisplayListDrawTest, RedrawsOnlyWhatChangedInTheChangedTiles) {
    DisplayCmd background = rectCmd(0, 0, 1024, 768, 0xFF000000u);
    draw({background});
    EXPECT_EQ((Rgba{255, 0, 0, 0}), at(1000, 700));
    fill(screen.get(), Rgba{0, 0, 200, 0});  // paint over: only redrawn pixels show red again
    // The background is unchanged, but it is drawn again inside the box because it lies under the
    // new command. The box covers pixels 10 to 29, plus the extra column and row at 30.
    draw({background, rectCmd(10, 10, 20, 20, 0x00FF0000u)});
    EXPECT_EQ((Rgba{0, 255, 0, 0}), at(15, 15));
    EXPECT_EQ((Rgba{255, 0, 0, 0}), at(30, 30));   // the reach's extra column and row
    EXPECT_EQ((Rgba{0, 0, 200, 0}), at(31, 15));   // the rest of the changed tile
    EXPECT_EQ((Rgba{0, 0, 200, 0}), at(127, 95));
    EXPECT_EQ((Rgba{0, 0, 200, 0}), at(128, 95));  // a tile that did not change
}

// A stretched picture samples its source from where the clip starts, so a
// changed tile under one is redrawn whole, as the frames always were.
TEST_F(DisplayListDrawTest, ATileUnderAStretchedPictureIsRedrawnWhole) {
    Image* stretched = picture("stretched", 4, 4, Rgba{0, 255, 0, 255});
    DisplayCmd background = rectCmd(0, 0, 1024, 768, 0xFF000000u);
    DisplayCmd big = makeCmd(Rect(60, 10, 40, 40), kSurf, kAlpha, stretched, 0, 255);
    draw({background, big});
    fill(screen.get(), Rgba{0, 0, 200, 0});
    // The new rectangle does not touch the stretched picture, but both are in tile 0, and that is
    // enough to give up the smaller box.
    draw({background, big, rectCmd(10, 10, 20, 20, 0x0000FFFFu)});
    EXPECT_EQ((Rgba{255, 0, 0, 0}), at(110, 80));  // the whole changed tile
    EXPECT_EQ((Rgba{0, 254, 0, 0}), at(70, 20));  // stretched at full opacity: 255 * 255 >> 8
    EXPECT_EQ((Rgba{0, 0, 200, 0}), at(300, 80));  // a tile that did not change
}

TEST_F(DisplayListDrawTest, CommandsThatDrawNothing) {
    Image* pic = picture("pic", 4, 4, Rgba{255, 255, 255, 255});
    DisplayCmd twoModes = makeSurfCmd(pic, Point(0, 0), 0, 255);
    twoModes.kind = 25;
    DisplayCmd type3 = rectCmd(0, 0, 4, 4);
    type3.kind = 3 | kMatte;
    DisplayCmd invisibleSurf = makeSurfCmd(pic, Point(0, 0), 0, 0);
    DisplayCmd invisibleMask = makeCmd(Rect(0, 0, 4, 4), kIm, kAlpha, pic, 0xFFFFFFFFu, 0);
    DisplayCmd noImage = makeCmd(Rect(0, 0, 4, 4), kSurf, kAlpha, cache.getLazy("lazy"), 0, 255);
    // All five cover pixel (1, 1), and the screen is never refilled between them, so anything one
    // of them drew would show up in its own check.
    for (const DisplayCmd& c : {twoModes, type3, invisibleSurf, invisibleMask, noImage}) {
        list.invalidate();
        list.submit(c);
        list.recalc();
        SDL_Rect* rects = nullptr;
        EXPECT_EQ(1, list.updateRects(&rects)) << c.kind;  // still dirties its tile
        list.exec(screen.get());
        list.endFrame();
        EXPECT_EQ((Rgba{0, 0, 200, 0}), at(1, 1)) << c.kind;
    }
}

TEST_F(DisplayListDrawTest, RectangleKinds) {
    // Matte fills whatever its opacity, ignoring the colour's own alpha byte.
    draw({rectCmd(0, 0, 10, 10, 0x10203000u, 0)});
    EXPECT_EQ((Rgba{0x10, 0x20, 0x30, 0}), at(0, 0));
    EXPECT_EQ((Rgba{0x10, 0x20, 0x30, 0}), at(9, 9));
    EXPECT_EQ((Rgba{0, 0, 200, 0}), at(10, 10));
    // Alpha covers exactly its rectangle, like the others.
    list.invalidate();
    fill(screen.get(), Rgba{0, 0, 0, 0});
    draw({rectCmd(200, 200, 10, 10, 0xFFFFFFFFu, 255, kAlpha)});
    EXPECT_EQ((Rgba{255, 255, 255, 0}), at(200, 200));
    EXPECT_EQ((Rgba{255, 255, 255, 0}), at(209, 209));
    EXPECT_EQ((Rgba{0, 0, 0, 0}), at(210, 205));
    EXPECT_EQ((Rgba{0, 0, 0, 0}), at(205, 210));
    EXPECT_EQ((Rgba{0, 0, 0, 0}), at(210, 210));
    // Additive uses only the colour, not the opacity.
    list.invalidate();
    // Adds 1 to each channel of a screen that was filled with black above.
    draw({rectCmd(300, 300, 2, 2, 0x01010101u, 0, kAdditive)});
    EXPECT_EQ((Rgba{1, 1, 1, 0}), at(300, 300));
}

TEST_F(DisplayListDrawTest, ImagesUnscaledStretchedAndAsMask) {
    Image* pic = picture("pic", 4, 4, Rgba{200, 100, 50, 255});
    draw({makeSurfCmd(pic, Point(0, 0), 0, 255), makeCmd(Rect(10, 0, 8, 8), kSurf, kAlpha, pic, 0, 255),
          makeCmd(Rect(20, 0, 2, 2), kIm, kAlpha, pic, 0x00FF0000u, 255)});
    EXPECT_EQ((Rgba{200, 100, 50, 0}), at(3, 3));
    EXPECT_EQ((Rgba{0, 0, 200, 0}), at(4, 4));
    // 200 * 255 >> 8 is 199, 100 gives 99 and 50 gives 49, whereas the unscaled copy above keeps
    // its colours exactly.
    EXPECT_EQ((Rgba{199, 99, 49, 0}), at(17, 7));  // stretched at full opacity: weighted by A
    // 255 * 255 * 200 is 13005000, and shifted by 16 that is 198. It is added to the screen, so
    // the blue already there stays at 200.
    EXPECT_EQ((Rgba{0, 198, 200, 0}), at(21, 1));  // + 255 * 255 * 200 >> 16
}

TEST_F(DisplayListTest, CommandRecordsAreRecycled) {
    std::vector<DisplayCmd> screen;
    for (int i = 0; i < 20; ++i) screen.push_back(rectCmd(i * 40, i * 30, 30, 30, 0xFF0000FFu + i));
    frame(screen);
    frame(screen);
    // Counted after two frames, when the list holds one frame of records and each new frame can
    // reuse what the one before it gave back. The pool is shared, so only differences from this
    // count mean anything.
    std::size_t idle = smallBlockPool().freeCount(sizeof(DisplayCmd));
    for (int i = 0; i < 5; ++i) frame(screen);
    // A record lost or newly allocated in any of the five frames would shift the count.
    EXPECT_EQ(idle, smallBlockPool().freeCount(sizeof(DisplayCmd)));
    list.invalidate();  // the previous frame's 20 records go back too
    EXPECT_EQ(idle + 20, smallBlockPool().freeCount(sizeof(DisplayCmd)));
}
