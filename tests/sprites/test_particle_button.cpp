// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"
#include "sprites/particle_button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "particles/particle_images.h"
#include "sprites/fake_images.h"

namespace {

// A 200 x 100 hovered button at (100, 100), large enough for particles to live.
class ParticleButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes std::rand() give the same sequence in each run.
        std::srand(7);
        sdltest::startFrame();
        // The settings are shared by the whole program, so the level is set here and put back in
        // TearDown() for whichever test runs next.
        settings().effectsLevel = 1.0f;
        button.images[0] = button.images[1] = button.images[2] = fakeimages::make("pbtn", 200, 100);
        button.setPosition(100, 100);
        button.setState(ButtonState::Over);
    }
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
        settings().effectsLevel = 1.0f;
    }

    ParticleButton button;
};

TEST(ParticlesPerTick, FollowTheEffectsFactorAndTheFrameTime) {
    struct Case {
        float level;
        std::uint32_t dt;
        int expected;
    };
    // At level 0.5 the count stays 1 however long the frame is. At 1.0 it is 2 for both 10 and 15
    // ms and 4 for 30 ms, so it grows in whole steps with time.
    const std::vector<Case> cases = {
        {0.5f, 10, 1}, {0.5f, 200, 1}, {1.0f, 10, 2}, {1.0f, 30, 4}, {1.0f, 15, 2},
        {0.75f, 10, 1}, {0.75f, 30, 2}, {0.9f, 50, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, particlesPerTick(c.level, c.dt)) << c.level << " " << c.dt;
}

TEST_F(ParticleButtonTest, HoveredButtonEmitsPerEffectsLevelAndStopsWhenItMustNot) {
    struct Case {
        float level;
        std::uint32_t dt;
        int expected;
    };
    // 0.49 sits just under the level at which spraying begins: 0.5 still gives one particle, 0.49
    // none.
    const std::vector<Case> cases = {{0.5f, 10, 1}, {1.0f, 10, 2}, {1.0f, 30, 4}, {0.49f, 10, 0}};
    for (const Case& c : cases) {
        // Emptied first so that the count holds this tick's particles alone.
        button.particles.clear();
        settings().effectsLevel = c.level;
        button.tick(0, c.dt);
        EXPECT_EQ(c.expected, button.particles.count()) << c.level << " " << c.dt;
    }

    settings().effectsLevel = 1.0f;
    button.tick(0, 10);
    ASSERT_FALSE(button.particles.isEmpty());
    button.setState(ButtonState::Up);
    button.tick(0, 10);
    EXPECT_TRUE(button.particles.isEmpty()) << "the spray vanishes when the pointer leaves";

    // A pressed button sprays like a hovered one: 2 particles for 10 ms at full level. That also
    // gives disable() something to remove.
    button.setState(ButtonState::Down);
    button.tick(0, 10);
    EXPECT_EQ(2, button.particles.count());
    button.disable();
    button.tick(0, 10);
    EXPECT_TRUE(button.particles.isEmpty());
}

TEST_F(ParticleButtonTest, SpawnedParticleStartsAtTheCentreWithASparkleSetup) {
    // The setup is partly random, so fifty samples are checked against ranges instead of exact
    // values.
    for (int i = 0; i < 50; ++i) {
        ButtonParticle* p = button.spawnParticle();
        EXPECT_EQ(Rect(100, 100, 200, 100), p->buttonRect);
        // The centre of the button: 100 + 200 / 2 = 200 and 100 + 100 / 2 = 150.
        EXPECT_EQ(E2::Vec2<int>(200, 150), p->origin);
        EXPECT_GE(p->lifetime, 1000u);
        EXPECT_LT(p->lifetime, 2000u);
        // Lifetimes come in steps of two milliseconds, as horizontal speeds below come in steps of
        // two.
        EXPECT_EQ(0u, p->lifetime % 2);
        EXPECT_LE(std::abs(p->velocity.x), 180);
        EXPECT_LE(std::abs(p->velocity.y), 20);
        EXPECT_EQ(0, p->velocity.x % 2);
        EXPECT_EQ(2, p->imageIndex);
        EXPECT_EQ(kAdditive, p->blendMode);
        EXPECT_EQ(255, p->alphaStart);
        EXPECT_EQ(0, p->alphaEnd);
        // Size and speed stay constant over the particle's life; only its alpha runs, from 255
        // down to 0.
        EXPECT_EQ(p->scaleStart, p->scaleEnd);
        EXPECT_EQ(E2::Vec2<int>(0, 0), p->acceleration);
        // spawnParticle() hands the particle to its caller, who has to delete it.
        delete p;
    }
}

TEST(ButtonParticle, LivesOnlyWhileItsSquareStaysWellInsideTheButton) {
    struct Case {
        Rect button;
        E2::Vec2<int> position;
        bool alive;
    };
    // The square reaches 32 pixels each way from the position. It must satisfy x - 32 >= left and
    // x + 32 < left + width, and the same vertically. At x 267 the right edge is 299, still under
    // 300. A 64-pixel button fails even at its centre, since 132 + 32 = 164 is its far edge, so 65
    // is the smallest size that works.
    const std::vector<Case> cases = {
        {Rect(100, 100, 200, 100), {200, 150}, true},
        {Rect(100, 100, 200, 100), {132, 132}, true},   // square's left/top edge on the rect's edge
        {Rect(100, 100, 200, 100), {131, 150}, false},  // one pixel past the left
        {Rect(100, 100, 200, 100), {267, 150}, true},   // right edge 299 lies inside
        {Rect(100, 100, 200, 100), {268, 150}, false},  // right edge 300 lies outside
        {Rect(100, 100, 200, 100), {200, 168}, false},  // bottom edge 200 lies outside
        {Rect(100, 100, 64, 64), {132, 132}, false},    // too small for any particle
        {Rect(100, 100, 65, 65), {132, 132}, true},
    };
    for (const Case& c : cases) {
        ButtonParticle p(c.button);
        p.position = c.position;
        p.update(0, 10);
        EXPECT_EQ(c.alive, p.isAlive()) << c.position.x << "," << c.position.y;
    }

    ButtonParticle old(Rect(100, 100, 200, 100));
    old.position = E2::Vec2<int>(200, 150);
    old.lifetime = 1000;
    // Age adds up over updates. A particle exactly as old as its lifetime is still alive, and one
    // more millisecond ends it.
    old.update(0, 1000);
    EXPECT_TRUE(old.isAlive());
    old.update(0, 1);
    EXPECT_FALSE(old.isAlive());
}

TEST_F(ParticleButtonTest, ParticlesAreDrawnUnderTheButton) {
    fakeimages::makeParticleImages(16);
    Image* sparkle = E2::particleImage(2);
    button.tick(0, 10);
    sdltest::startFrame();
    button.draw();
    std::vector<DisplayCmd> cmds = sdltest::frameCommands();
    // Two particles from a 10 ms tick at full level, then the button's own picture last, hence on
    // top.
    ASSERT_EQ(3u, cmds.size());
    EXPECT_EQ(sparkle, cmds[0].image);
    EXPECT_EQ(kSurf | kAdditive, cmds[0].kind);
    // The 16 x 16 picture is centred on the origin (200, 150), so its corner is 8 pixels up and
    // left of it.
    EXPECT_EQ(Rect(192, 142, 16, 16), Rect(cmds[0].x, cmds[0].y, cmds[0].w, cmds[0].h));
    EXPECT_EQ(button.images[1], cmds[2].image);
    // Once drawn, the particles know where they are and survive the next tick.
    button.tick(0, 10);
    // The two drawn particles plus two new ones.
    EXPECT_EQ(4, button.particles.count());
    fakeimages::cache().unload(sparkle);
}

}  // namespace
