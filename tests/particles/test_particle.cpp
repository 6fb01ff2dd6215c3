// SPDX-License-Identifier: GPL-3.0-or-later
#include "particles/particle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "memory/small_block_pool.h"
#include "particles/particle_engine.h"
#include "particles/particle_images.h"
#include "sprites/fake_images.h"

namespace {

using E2::Particle;
using E2::ParticleBase;
using E2::ParticleEngine;

// Gives the twelve particle images fake 32x32 surfaces.
class ParticleTest : public ::testing::Test {
protected:
    // Runs before each test, so a test that unloads a picture, as one below does, still leaves the
    // next one a full set.
    void SetUp() override {
        fakeimages::makeParticleImages(32);
        sdltest::startFrame();
    }
    // Recorded draw commands carry image pointers, so a new frame is started before the images are
    // freed.
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
    }

    // Returns a bare pointer because the owner differs by test: most wrap it in a unique_ptr,
    // while an engine takes it over through add() and deletes it itself.
    static Particle* make(std::uint32_t lifetime, std::uint32_t age) {
        auto* p = new Particle;
        p->lifetime = lifetime;
        p->age = age;
        return p;
    }
};

// The offset from the origin is velocity * t + acceleration * t * t / 2, with age in milliseconds
// and speeds per second. So 400 over 250 ms gives 100, and an acceleration of 1000 over 500 ms
// gives 1000 * 0.25 / 2 = 125. In the last case the two terms, 100 and -100, cancel.
TEST_F(ParticleTest, PathInWholePixels) {
    const struct {
        E2::Vec2<int> velocity, acceleration;
        std::uint32_t age;
        E2::Vec2<int> expected;  // relative to the origin
    } cases[] = {
        {{400, 0}, {0, 0}, 250, {100, 0}},
        {{-3, 0}, {0, 0}, 100, {0, 0}},  // -0.3 px truncates to no motion
        {{0, -400}, {0, 0}, 250, {0, -100}},
        {{0, 0}, {0, 1000}, 500, {0, 125}},
        {{0, 0}, {-1000, 0}, 1, {0, 0}},
        {{10, 0}, {0, 1000}, 60000, {600, 1800000}},  // age squared needs 64 bits
        {{100, 0}, {-200, 0}, 1000, {0, 0}},
    };
    for (const auto& c : cases) {
        // The lifetime lies above the largest age in the table, 60000, so no case is past its end.
        std::unique_ptr<Particle> p(make(100000, c.age));
        // The origin is not zero so that the order of rounding shows: the offset is truncated by
        // itself and then added. Truncating the sum 7 - 0.3 would give 6 where 7 is expected.
        p->origin = E2::Vec2<int>(7, -9);
        p->velocity = c.velocity;
        p->acceleration = c.acceleration;
        EXPECT_EQ(p->origin + c.expected, p->positionAt()) << "age " << c.age;
    }
}

// Age 500 of 1000 puts every interpolated value at its midpoint. A scale of 2048 is full size, so
// 2048 to 0 gives 1024 (half of 32 pixels) and 2048 to 4096 gives 3072 (one and a half times 32).
TEST_F(ParticleTest, DrawsCentredWithInterpolatedColourOpacityAndScale) {
    std::unique_ptr<Particle> p(make(1000, 500));
    p->origin = E2::Vec2<int>(100, 200);
    p->imageIndex = 3;
    p->scaleStart = E2::Vec2<int>(2048, 2048);
    p->scaleEnd = E2::Vec2<int>(0, 4096);
    p->blendMode = kAdditive;
    p->draw();
    auto cmds = sdltest::frameCommands();
    ASSERT_EQ(1u, cmds.size());
    EXPECT_EQ(kSurf | kAdditive, cmds[0].kind);
    EXPECT_EQ(E2::particleImage(3), cmds[0].image);
    // Scale (1024, 3072) of a 32x32 picture: 16 x 48 around (100, 200).
    EXPECT_EQ(Rect(92, 176, 16, 48), Rect(cmds[0].x, cmds[0].y, cmds[0].w, cmds[0].h));
    // Each colour byte falls from 255 to 0 and stands at 127.5, floored to 0x7F. The last byte
    // stays 0xFF because the fade travels separately, as the command's opacity.
    EXPECT_EQ(0x7F7F7FFFu, cmds[0].value);  // white to opaque black, halfway, floored
    EXPECT_EQ(127, cmds[0].opacity);
    // Only draw() has run, so the position must be right after drawing even without an update()
    // before it.
    EXPECT_EQ(E2::Vec2<int>(100, 200), p->position);
}

// At 0.25 the bytes are worked out one by one: 0x10 + 0x20 / 4 = 0x18, 255 * 0.75 = 191.25 gives
// 0xBF, 63.75 gives 0x3F, and 0x80 * 0.75 = 0x60. Interpolating the whole 32-bit number would
// carry between channels. Fractions below 0 or above 1 are clamped to the start or end colour.
TEST_F(ParticleTest, ColourBytesInterpolateSeparately) {
    Particle p;
    p.colourStart = 0x10FF0080u;
    p.colourEnd = 0x3000FF00u;
    EXPECT_EQ(0x10FF0080u, p.colourAt(-1.0f));
    EXPECT_EQ(0x18BF3F60u, p.colourAt(0.25f));
    EXPECT_EQ(0x3000FF00u, p.colourAt(2.0f));
    p.alphaStart = 0;
    p.alphaEnd = 255;
    // 255 * 0.01 is 2.55, so opacity is truncated, not rounded.
    EXPECT_EQ(2, p.alphaAt(0.01f));
    EXPECT_EQ(255, p.alphaAt(1.5f));
}

// At age 0 the start values apply. Colour, opacity and blend mode are left unset here, so this
// also pins the defaults: white, 255 and kAlpha.
TEST_F(ParticleTest, HalfScaleDrawsSixteenPixelsCentred) {
    std::unique_ptr<Particle> p(make(100, 0));
    p->origin = E2::Vec2<int>(50, 50);
    p->scaleStart = p->scaleEnd = E2::Vec2<int>(1024, 1024);
    p->draw();
    auto cmds = sdltest::frameCommands();
    ASSERT_EQ(1u, cmds.size());
    EXPECT_EQ(kSurf | kAlpha, cmds[0].kind);
    // 32 * 1024 / 2048 is 16 pixels, and the corner lies half of that before the origin: 50 - 8 =
    // 42.
    EXPECT_EQ(Rect(42, 42, 16, 16), Rect(cmds[0].x, cmds[0].y, cmds[0].w, cmds[0].h));
    EXPECT_EQ(0xFFFFFFFFu, cmds[0].value);
    EXPECT_EQ(255, cmds[0].opacity);
}

TEST_F(ParticleTest, UnloadedImageHidesButDoesNotKill) {
    std::unique_ptr<Particle> p(make(100, 0));
    // Image 0 is the one a particle uses when imageIndex is not set.
    fakeimages::cache().unload(E2::particleImage(0));
    // The second argument is the elapsed time, which is added to the age. The particle must go on
    // ageing while its picture is absent, or it would outlive its lifetime.
    p->update(0, 50);
    p->draw();
    EXPECT_TRUE(sdltest::frameCommands().empty());
    EXPECT_TRUE(p->isAlive());
    EXPECT_EQ(50u, p->age);
}

// The end is exclusive: 490 + 10 = 500 equals the lifetime and survives, and only 510 exceeds it.
// A particle therefore gets one frame at its exact end values.
TEST_F(ParticleTest, LastsThroughItsLifetimeAndGoesInTheTickItExceedsIt) {
    ParticleEngine engine;
    engine.add(make(500, 490));
    engine.tick(0, 10);  // age 500: still alive, drawn at t = 1
    ASSERT_FALSE(engine.isEmpty());
    engine.draw();
    auto cmds = sdltest::frameCommands();
    ASSERT_EQ(1u, cmds.size());
    // A fully transparent particle still issues its draw command; it is not skipped for having
    // opacity 0.
    EXPECT_EQ(0, cmds[0].opacity);
    EXPECT_EQ(0x000000FFu, cmds[0].value);
    engine.tick(0, 10);  // age 510
    EXPECT_TRUE(engine.isEmpty());
}

// Counts updates and deletions; dies on its first update when told to.
class ProbeParticle : public ParticleBase {
public:
    // The counter and the log belong to the test and are written through these pointers, also from
    // the destructor, so they must outlive the engine that owns the particle.
    ProbeParticle(int* deleted, bool dies, int id, std::vector<int>* log)
        : deleted(deleted), dies(dies), id(id), log(log) {}
    ~ProbeParticle() override { ++*deleted; }
    void update(std::uint32_t, std::uint32_t) override {
        log->push_back(id);
        // Clearing the flags is how a particle reports its death. It must not delete itself, since
        // the engine does that in the same tick.
        if (dies) flags = 0;
    }
    // Draws are logged as negative ids, so one log tells them apart from updates.
    void draw() override { log->push_back(-id); }
    int* deleted;
    bool dies;
    int id;
    std::vector<int>* log;
};

TEST(ParticleEngine, NewestFirstAndRemovalAfterAllUpdates) {
    int deleted = 0;
    std::vector<int> log;
    {
        // The inner scope ends the engine's life before the last check, so that its destructor's
        // deletions can be counted.
        ParticleEngine engine;
        // Adding null is accepted, hands null back and leaves the list empty.
        EXPECT_EQ(nullptr, engine.add(nullptr));
        EXPECT_TRUE(engine.isEmpty());
        engine.tick(0, 10);
        engine.add(new ProbeParticle(&deleted, false, 1, &log));
        engine.add(new ProbeParticle(&deleted, true, 2, &log));
        engine.add(new ProbeParticle(&deleted, true, 3, &log));
        engine.add(new ProbeParticle(&deleted, false, 4, &log));
        engine.draw();
        EXPECT_EQ((std::vector<int>{-4, -3, -2, -1}), log);
        log.clear();
        engine.tick(0, 10);
        // Particles 3 and 2 die one after the other in the middle of the walk, and 1 must still
        // get its update after them.
        EXPECT_EQ((std::vector<int>{4, 3, 2, 1}), log);
        EXPECT_EQ(2, deleted);
        EXPECT_EQ(2, engine.count());
        log.clear();
        engine.draw();
        EXPECT_EQ((std::vector<int>{-4, -1}), log);
    }
    EXPECT_EQ(4, deleted);  // the destructor deletes the rest
}

// None of these particles is dying, so the deletions counted can only come from clear().
TEST(ParticleEngine, ClearDeletesEverything) {
    int deleted = 0;
    std::vector<int> log;
    ParticleEngine engine;
    for (int i = 0; i < 3; ++i) engine.add(new ProbeParticle(&deleted, false, i, &log));
    engine.clear();
    EXPECT_TRUE(engine.isEmpty());
    EXPECT_EQ(3, deleted);
}

// A particle class of another size, as emitters derive them.
class BigParticle : public Particle {
public:
    // Forty more bytes put this class several size classes above Particle, since a class spans
    // eight bytes.
    char payload[40] = {};
};

// Uses the program-wide pool that particles are allocated from. Other tests may have left free
// blocks in it, so only differences in the counts are checked.
TEST(ParticleMemory, EachClassRecyclesBlocksOfItsOwnSizeClass) {
    ASSERT_NE(SmallBlockPool::sizeClass(sizeof(BigParticle)), SmallBlockPool::sizeClass(sizeof(Particle)));
    SmallBlockPool& pool = smallBlockPool();
    ParticleBase* big = new BigParticle;
    ParticleBase* small = new Particle;
    // The counts are read after both allocations, because an allocation may itself take a block
    // off a free list.
    const std::size_t small0 = pool.freeCount(sizeof(Particle));
    const std::size_t big0 = pool.freeCount(sizeof(BigParticle));
    delete big;  // through the base: the dynamic size goes back
    delete small;
    EXPECT_EQ(small0 + 1, pool.freeCount(sizeof(Particle)));
    EXPECT_EQ(big0 + 1, pool.freeCount(sizeof(BigParticle)));
    ParticleBase* again = new BigParticle;
    // Free lists are last in, first out, so the block just released must be the next one handed
    // out for this size.
    EXPECT_EQ(static_cast<void*>(big), static_cast<void*>(again));
    delete again;
}

TEST(ParticleImages, TwelveLazyRecordsRegisteredAgainOnReload) {
    static ImageCache& cache = *new ImageCache;  // records live until exit, like the program's
    // The replacement handler ignores missing files, so the preloading below can run through all
    // records whether or not the pictures are there.
    cache.setMissingFileHandler([](const std::string&) {});
    E2::registerParticleImages(cache);
    // Registration only queues the records; nothing is loaded until the cache is told to preload.
    ASSERT_EQ(12u, cache.pendingCount());
    EXPECT_EQ(".i/game/particles/p0.png", E2::particleImage(0)->path);
    EXPECT_EQ(".i/game/particles/p11.png", E2::particleImage(11)->path);
    EXPECT_FALSE(E2::particleImage(11)->isLoaded());
    EXPECT_EQ(nullptr, E2::particleImage(12));
    EXPECT_EQ(nullptr, E2::particleImage(-1));
    while (cache.pendingCount() > 0) cache.preloadNext();
    // The order matters: the set of loaded records has to be noted before unloadAll() empties it,
    // or there would be nothing to queue again.
    cache.rememberLoaded();
    cache.unloadAll();
    cache.reloadRemembered();
    EXPECT_EQ(12u, cache.pendingCount());
    // After the reload the table must point at the very records the cache now returns for these
    // paths, not at earlier ones.
    EXPECT_EQ(cache.getLazy(".i/game/particles/p5.png"), E2::particleImage(5));
    // Leave the table pointing at the tests' cache again.
    E2::registerParticleImages(fakeimages::cache());
}

}  // namespace

namespace {

// A fresh particle has age 0 and lifetime 0. The fraction is defined as 1 there, which avoids
// dividing zero by zero.
TEST(ParticleLife, ZeroLifetimeCountsAsTheEnd) {
    Particle p;
    EXPECT_EQ(1.0f, p.lifeFraction());
    p.lifetime = 400;
    p.age = 100;
    EXPECT_EQ(0.25f, p.lifeFraction());
}

}  // namespace
