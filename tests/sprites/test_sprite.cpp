// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_test_support.h"
#include "sprites/fake_images.h"
#include "sprites/sprite_effector.h"

namespace {

// Covers what the base sprite does by itself: its geometry, drawing, unloading and the routing of
// mouse events to hooks. Size comes from the image, so the tests tell apart a loaded image, a
// record whose surface is not loaded and no image at all. handleEvent() filters by inputFlags and,
// for buttons, by a hit test before it calls a hook, and returns the hook's answer. Sprites are
// locals of each test and are gone before TearDown() frees their images.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override { sdltest::startFrame(); }
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
    }
};

// Records which hook ran with which arguments.
class HookSprite : public Sprite {
public:
    using Sprite::Sprite;
    // Returns true, unlike the base hook, so a true result from handleEvent() proves that the hook
    // was reached.
    bool onMouseMove(int px, int py, bool noButton) override {
        calls.push_back("move " + std::to_string(px) + "," + std::to_string(py) + (noButton ? " free" : " held"));
        return true;
    }
    bool onMouseDown(int px, int py) override {
        calls.push_back("down " + std::to_string(px) + "," + std::to_string(py));
        return true;
    }
    bool onMouseUp(int px, int py) override {
        calls.push_back("up " + std::to_string(px) + "," + std::to_string(py));
        return true;
    }
    std::vector<std::string> calls;
};

using inputtest::motion;
InputEvent button(EventKind kind, int x, int y) { return inputtest::mouseButton(kind, x, y); }

TEST_F(SpriteTest, HitTestCoversTheImageAndExcludesTheFarEdges) {
    // Covers x 100..109 and y 50..69; 110 and 70 are the first column and row outside.
    Sprite s(fakeimages::make("hit", 10, 20), 100, 50);
    EXPECT_TRUE(s.hitTest(100, 50));
    EXPECT_TRUE(s.hitTest(109, 69));
    EXPECT_FALSE(s.hitTest(110, 60));
    EXPECT_FALSE(s.hitTest(105, 70));
    EXPECT_FALSE(s.hitTest(99, 60));
    EXPECT_TRUE(s.hitTestPoint(Point(105, 60)));

    // Without a surface there is no area, so even the sprite's own corner misses.
    Sprite unloaded(fakeimages::unloaded("hit-unloaded"), 0, 0);
    EXPECT_FALSE(unloaded.hitTest(0, 0));
    // With no image the hit test fails too, although getRect() reports 1 x 1 for such a sprite.
    // The two must not be treated as the same test.
    Sprite bare;
    EXPECT_FALSE(bare.hitTest(0, 0));
}

TEST_F(SpriteTest, GetRectSizesByTheSurface) {
    EXPECT_EQ(Rect(3, 4, 10, 20), Sprite(fakeimages::make("rect", 10, 20), 3, 4).getRect());
    // A record without a surface gives an empty rect, while a null image gives 1 x 1.
    EXPECT_EQ(Rect(3, 4, 0, 0), Sprite(fakeimages::unloaded("rect-unloaded"), 3, 4).getRect());
    EXPECT_EQ(Rect(3, 4, 1, 1), Sprite(nullptr, 3, 4).getRect());
}

TEST_F(SpriteTest, CentreOnTruncatesHalvesAndFallsBackToThePoint) {
    // Half of 11 x 7 truncates to 5 and 3, giving 95 and 97. On the 1024 x 768 screen the centre
    // (512, 384) gives 507 and 381.
    Sprite s(fakeimages::make("centre", 11, 7), 0, 0);
    s.centreOn(Point(100, 100));
    EXPECT_EQ(Point(95, 97), s.getPosition());
    s.centreOnScreen();
    EXPECT_EQ(Point(507, 381), s.getPosition());

    Sprite bare;
    bare.centreOn(Point(-5, 8));
    EXPECT_EQ(Point(-5, 8), bare.getPosition());
}

TEST_F(SpriteTest, DrawSubmitsOneAlphaCommandOnlyWhenLoaded) {
    Sprite s(fakeimages::make("draw", 12, 8), 40, 30);
    s.draw();
    // Neither this sprite nor the one without an image may add a command, so the count below stays
    // at one.
    Sprite(fakeimages::unloaded("draw-unloaded"), 0, 0).draw();
    Sprite().draw();
    auto cmds = sdltest::frameCommands();
    ASSERT_EQ(1u, cmds.size());
    EXPECT_EQ(kSurf | kAlpha, cmds[0].kind);
    EXPECT_EQ(s.image, cmds[0].image);
    EXPECT_EQ(Rect(40, 30, 12, 8), Rect(cmds[0].x, cmds[0].y, cmds[0].w, cmds[0].h));
    EXPECT_EQ(255u, cmds[0].value);
    EXPECT_EQ(255, cmds[0].opacity);
}

TEST_F(SpriteTest, UnloadImageFreesTheSurfaceButKeepsTheRecord) {
    Image* image = fakeimages::make("unload", 4, 4);
    Sprite s(image, 0, 0);
    s.loadImage();  // already loaded: reads no file
    EXPECT_TRUE(image->isLoaded());
    s.unloadImage();
    // The sprite keeps its pointer to the record, so its rect becomes 0 x 0 and not the 1 x 1 of a
    // sprite without an image.
    EXPECT_EQ(image, s.image);
    EXPECT_FALSE(image->isLoaded());
    EXPECT_EQ(Rect(0, 0, 0, 0), s.getRect());
}

TEST_F(SpriteTest, MouseEventsReachTheHooksOnlyWhenWanted) {
    HookSprite s(fakeimages::make("mouse", 10, 10), 20, 20);
    // The press at (25, 25) is inside the sprite, so it is the unset inputFlags that stop it, not
    // the hit test.
    InputEvent move = motion(1, 2, false);
    InputEvent down = button(EventKind::ButtonDown, 25, 25);
    EXPECT_FALSE(s.handleEvent(move));
    EXPECT_FALSE(s.handleEvent(down));
    EXPECT_TRUE(s.calls.empty());

    s.inputFlags = Sprite::wantsMotion | Sprite::wantsButtons;
    // Both motions lie outside the sprite's 20..29 square and are still delivered.
    InputEvent held = motion(3, 4, true);
    // (29, 29) is the last pixel inside, while x 30 in the next event is the first column outside.
    InputEvent up = button(EventKind::ButtonUp, 29, 29);
    InputEvent outside = button(EventKind::ButtonDown, 30, 25);
    InputEvent key{};
    key.kind = EventKind::KeyDown;
    EXPECT_TRUE(s.handleEvent(move));  // motion needs no hit
    EXPECT_TRUE(s.handleEvent(held));
    EXPECT_TRUE(s.handleEvent(down));
    EXPECT_TRUE(s.handleEvent(up));
    EXPECT_FALSE(s.handleEvent(outside));
    EXPECT_FALSE(s.handleEvent(key));
    EXPECT_FALSE(s.handleEvent(InputEvent()));
    // Hooks get the event's own coordinates, not ones relative to the sprite: "down 25,25" rather
    // than 5,5.
    EXPECT_EQ((std::vector<std::string>{"move 1,2 free", "move 3,4 held", "down 25,25", "up 29,29"}), s.calls);
}

TEST_F(SpriteTest, BaseHooksConsumeNothing) {
    Sprite s(fakeimages::make("base-hooks", 10, 10), 0, 0);
    // Both kinds of event are wanted and the point is inside, so the false results come from the
    // base hooks and not from the filtering.
    s.inputFlags = Sprite::wantsMotion | Sprite::wantsButtons;
    InputEvent move = motion(1, 1, false);
    InputEvent down = button(EventKind::ButtonDown, 1, 1);
    EXPECT_FALSE(s.handleEvent(move));
    EXPECT_FALSE(s.handleEvent(down));
}

}  // namespace
