// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/fade_sprite.h"

#include <gtest/gtest.h>

#include "sprites/blink_sprite.h"
#include "sprites/fake_images.h"

namespace {

// Drives fading and blinking sprites along a timeline in 10 ms steps and checks the commands they
// draw. The sprite's elapsed time moves forward through tick and is read again by draw, so a table
// of times on one sprite has to be in rising order, or start over with restart. Each look at the
// opacity begins a new frame, which keeps earlier draws out of the count.
class FadeSpriteTest : public ::testing::Test {
protected:
    void SetUp() override { sdltest::startFrame(); }
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
    }

    // Ticks the sprite in 10 ms steps up to `ms` and returns the drawn opacity.
    static int opacityAt(FadeSprite& s, std::uint32_t ms) {
        while (s.elapsed < ms) s.tick(0, 10);
        sdltest::startFrame();
        s.draw();
        auto cmds = sdltest::frameCommands();
        // Gives -1 unless exactly one command was drawn. A fully faded sprite still submits one
        // with opacity 0, so the two can be told apart.
        return cmds.size() == 1 ? cmds[0].opacity : -1;
    }
};

TEST_F(FadeSpriteTest, FadeOutAfterADelay) {
    FadeSprite s(fakeimages::make("fade-out", 8, 8), 0, 0);
    s.setDelay(2000);
    s.setDuration(1000);
    const struct {
        std::uint32_t ms;
        // The delay holds 255 up to 2000 ms. Halfway through the fade 127.5 is cut to 127, and at
        // 2990 ms one hundredth is left: 2.55 becomes 2.
        int alpha;
    } cases[] = {{0, 255}, {1990, 255}, {2000, 255}, {2500, 127}, {2990, 2}, {3000, 0}, {4000, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.alpha, opacityAt(s, c.ms)) << c.ms << " ms";
    EXPECT_TRUE(s.isDone());
}

TEST_F(FadeSpriteTest, FadeInTruncatesAndEndsOpaque) {
    FadeInSprite s(fakeimages::make("fade-in", 8, 8), 0, 0);
    EXPECT_EQ(0, s.getFromAlpha());
    EXPECT_EQ(255, s.getToAlpha());
    EXPECT_EQ(0u, s.getDelay());
    EXPECT_EQ(1000u, s.getDuration());
    EXPECT_EQ(0, opacityAt(s, 0));
    EXPECT_EQ(2, opacityAt(s, 10));  // 2.55 truncated
    EXPECT_EQ(127, opacityAt(s, 500));
    // 255 * 0.99 = 252.45, cut to 252; the full 255 comes with the end of the duration.
    EXPECT_EQ(252, opacityAt(s, 990));
    EXPECT_EQ(255, opacityAt(s, 1000));
    EXPECT_EQ(255, opacityAt(s, 1500));
}

TEST_F(FadeSpriteTest, RestartReturnsToTheStartAtOnce) {
    FadeSprite s(fakeimages::make("restart", 8, 8), 0, 0);
    EXPECT_EQ(127, opacityAt(s, 500));
    s.restart();
    EXPECT_FALSE(s.isDone());
    // A target of 0 ms never ticks, so this reads the state restart itself left behind.
    EXPECT_EQ(255, opacityAt(s, 0));
}

TEST_F(FadeSpriteTest, ZeroDurationShowsTheEndValueFromTheStart) {
    FadeSprite s(fakeimages::make("instant", 8, 8), 0, 0);
    // With no duration there is nothing to divide the elapsed time by: the sprite shows its start
    // value during the delay and its end value from then on.
    s.setDuration(0);
    EXPECT_EQ(0, opacityAt(s, 0));
    s.setDelay(100);
    s.restart();
    EXPECT_EQ(255, opacityAt(s, 90));
    EXPECT_EQ(0, opacityAt(s, 100));
}

TEST_F(FadeSpriteTest, CommandCarriesValueZeroAndTheImageSize) {
    FadeInSprite s(fakeimages::make("fade-cmd", 6, 9), 0, 0);
    s.setPosition(30, 40);
    FadeInSprite copy(s);
    EXPECT_EQ(s.image, copy.image);
    EXPECT_EQ(Point(30, 40), copy.getPosition());
    copy.draw();
    FadeSprite(nullptr, 0, 0).draw();  // no image: nothing
    FadeSprite(fakeimages::unloaded("fade-unloaded"), 1, 2).draw();
    auto cmds = sdltest::frameCommands();
    // The copy and the unloaded picture make two commands; the null image adds none.
    ASSERT_EQ(2u, cmds.size());
    EXPECT_EQ(kSurf | kAlpha, cmds[0].kind);
    EXPECT_EQ(0u, cmds[0].value);
    EXPECT_EQ(Rect(30, 40, 6, 9), Rect(cmds[0].x, cmds[0].y, cmds[0].w, cmds[0].h));
    // An unloaded picture is still submitted at its position, but with size 0 x 0.
    EXPECT_EQ(Rect(1, 2, 0, 0), Rect(cmds[1].x, cmds[1].y, cmds[1].w, cmds[1].h));
}

TEST_F(FadeSpriteTest, BlinkShowsForOnTimeThenHidesForOffTime) {
    // 600 ms on and 400 off make a period of 1000, so at 1590 ms the sprite is 590 into its second
    // round and visible.
    BlinkSprite s(fakeimages::make("blink", 4, 4), 0, 0, 600, 400);
    const struct {
        std::uint32_t ms;
        bool visible;
    } cases[] = {{0, true}, {590, true}, {600, false}, {990, false}, {1000, true}, {1590, true}, {1600, false}};
    for (const auto& c : cases) {
        while (s.elapsed < c.ms) s.tick(0, 10);
        // A tick of no time lets the sprite work out its visibility even in the 0 ms row, where
        // the loop does not run.
        s.tick(0, 0);
        EXPECT_EQ(c.visible, s.visible) << c.ms << " ms";
        sdltest::startFrame();
        s.draw();
        EXPECT_EQ(c.visible ? 1u : 0u, sdltest::frameCommands().size()) << c.ms << " ms";
    }
}

}  // namespace
