// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/pointer_sprite.h"

#include <gtest/gtest.h>

#include "render/screen_map.h"
#include "sprites/fake_images.h"

namespace {

// Checks a mouse pointer sprite. One follow() call takes the physical mouse position and the
// button mask, and sets both the logical position and the picture; draw() then shows that state if
// the pointer is shown. The screen map is shared by the program, so the tests that resize it rely
// on TearDown() to restore a one-to-one mapping.
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::startFrame();
        pointer.images[0] = fakeimages::make("cursor_normal", 32, 32);
        pointer.images[1] = fakeimages::make("cursor_click", 32, 32);
    }
    void TearDown() override {
        screenMap().setPhysicalSize(ScreenMap::kLogicalWidth, ScreenMap::kLogicalHeight);
        sdltest::startFrame();
        fakeimages::freeAll();
    }

    PointerSprite pointer;
};

TEST_F(PointerTest, HotSpotFollowsTheMouseInLogicalPixels) {
    screenMap().setPhysicalSize(800, 600);
    pointer.follow(400, 300, 0);
    // 400 * 1024 / 800 = 512 and 300 * 768 / 600 = 384.
    EXPECT_EQ(Point(512, 384), pointer.getPosition());
    screenMap().setPhysicalSize(1024, 768);
    pointer.follow(3, 767, 0);
    EXPECT_EQ(Point(3, 767), pointer.getPosition());
}

TEST_F(PointerTest, PressedPictureOnlyWhileTheLeftButtonIsHeld) {
    struct Case {
        unsigned buttons;
        int picture;
    };
    // The left button's bit is tested on its own, so holding the right button as well keeps the
    // pressed picture.
    const Case cases[] = {
        {0, 0},
        {Button::mask(Button::Left), 1},
        {Button::mask(Button::Right), 0},
        {Button::mask(Button::Middle), 0},
        {Button::mask(Button::Left) | Button::mask(Button::Right), 1},
    };
    for (const Case& c : cases) {
        pointer.follow(100, 100, c.buttons);
        EXPECT_EQ(pointer.images[c.picture], pointer.image) << int(c.buttons);
    }
}

TEST_F(PointerTest, DrawsOnlyWhileShown) {
    // A hidden pointer still follows: after shown is set, the next draw uses this position and
    // picture without another follow().
    pointer.follow(40, 50, Button::mask(Button::Left));
    pointer.draw();
    EXPECT_TRUE(sdltest::frameCommands().empty());
    pointer.shown = true;
    pointer.draw();
    std::vector<DisplayCmd> cmds = sdltest::frameCommands();
    ASSERT_EQ(1u, cmds.size());
    EXPECT_EQ(pointer.images[1], cmds[0].image);
    EXPECT_EQ(Rect(40, 50, 32, 32), Rect(cmds[0].x, cmds[0].y, cmds[0].w, cmds[0].h));
}

TEST_F(PointerTest, UnloadFreesBothPictures) {
    // No follow() came before, so unloading cannot depend on which picture is current. The Image
    // records outlive their surfaces and can still be asked.
    pointer.unloadImage();
    EXPECT_FALSE(pointer.images[0]->isLoaded());
    EXPECT_FALSE(pointer.images[1]->isLoaded());
}

}  // namespace
