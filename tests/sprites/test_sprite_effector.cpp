// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/sprite_effector.h"

#include <gtest/gtest.h>

#include "sprites/sprite.h"

namespace {

// Counts its updates and deletions; finishes after `life` updates.
class CountingEffector : public SpriteEffector {
public:
    CountingEffector(Sprite* s, int life, int* deleted) : SpriteEffector(s), life(life), deleted(deleted) {}
    ~CountingEffector() override { ++*deleted; }
    void update(std::uint32_t, std::uint32_t) override {
        if (++updates >= life) finish();
    }
    int life;
    int* deleted;
    int updates = 0;
};

void tickTimes(Sprite& s, int n) {
    for (int i = 0; i < n; ++i) s.tick(0, 10);
}

TEST(MoveToEffector, TwoHundredMillisecondsInTenMillisecondSteps) {
    Sprite s(nullptr, 0, 0);
    s.addEffector(new MoveToEffector(&s, 200, 100, 200));
    for (int step = 1; step <= 20; ++step) {
        s.tick(0, 10);
        // t = step / 20, so x = 10 * step and y = 5 * step.
        ASSERT_EQ(Point(10 * step, 5 * step), s.getPosition()) << "step " << step;
    }
    ASSERT_EQ(1u, s.effectors.size());
    EXPECT_FALSE(s.effectors[0]->isFinished());  // elapsed == duration lands on target, not yet finished
    s.tick(0, 10);
    ASSERT_EQ(1u, s.effectors.size());
    EXPECT_TRUE(s.effectors[0]->isFinished());
    EXPECT_EQ(Point(200, 100), s.getPosition());
    s.tick(0, 10);
    EXPECT_TRUE(s.effectors.empty());
}

TEST(MoveToEffector, DurationZeroJumpsAndFinishesOnFirstUpdate) {
    for (std::uint32_t dt : {10u, 0u}) {  // also a first update with no time passed
        Sprite s(nullptr, 5, 5);
        MoveToEffector e(&s, -40, 70, 0);
        e.update(0, dt);
        EXPECT_EQ(Point(-40, 70), s.getPosition()) << dt;
        EXPECT_TRUE(e.isFinished()) << dt;
    }
}

TEST(MoveToEffector, TruncatesTowardZero) {
    Sprite s(nullptr, 100, -100);
    s.addEffector(new MoveToEffector(&s, 0, 0, 300));
    tickTimes(s, 10);
    // 100 - 33.33 -> 66; -100 + 33.33 -> -66 (toward zero, not down).
    EXPECT_EQ(Point(66, -66), s.getPosition());
}

TEST(MoveToEffector, StartsFromWhereTheSpriteIsWhenItFirstRuns) {
    Sprite s(nullptr, 0, 0);
    MoveToEffector e(&s, 100, 0, 100);
    s.setPosition(50, 20);
    e.update(0, 50);
    EXPECT_EQ(Point(75, 10), s.getPosition());
}

TEST(SpriteEffectors, FinishedEffectorsAreDeletedOnTheNextTick) {
    int deleted = 0;
    Sprite s;
    auto* quick = new CountingEffector(&s, 1, &deleted);
    auto* slow = new CountingEffector(&s, 3, &deleted);
    s.addEffector(quick);
    s.addEffector(slow);
    s.tick(0, 10);  // quick finishes in its update
    EXPECT_EQ(0, deleted);
    EXPECT_EQ(2u, s.effectors.size());
    s.tick(0, 10);
    EXPECT_EQ(1, deleted);
    ASSERT_EQ(1u, s.effectors.size());
    EXPECT_EQ(slow, s.effectors[0]);
    EXPECT_EQ(2, slow->updates);
    s.clearEffectors();
    EXPECT_EQ(2, deleted);
    EXPECT_TRUE(s.effectors.empty());
}

TEST(SpriteEffectors, SpriteDeletesItsEffectors) {
    int deleted = 0;
    {
        Sprite s;
        s.addEffector(new CountingEffector(&s, 5, &deleted));
        s.queueEffector(new CountingEffector(&s, 5, &deleted));
        s.queueEffector(new CountingEffector(&s, 5, &deleted));
    }
    EXPECT_EQ(3, deleted);
}

TEST(ChainedEffector, RunsItsQueueInTurnAndSkipsNulls) {
    int deleted = 0;
    Sprite s;
    auto* first = new CountingEffector(&s, 2, &deleted);
    auto* second = new CountingEffector(&s, 1, &deleted);
    ChainedEffector chain(&s, nullptr, first);
    chain.append(nullptr);
    chain.append(second);
    ASSERT_EQ(2u, chain.queue.size());

    chain.update(0, 10);
    chain.update(0, 10);  // first finishes and is deleted; second waits
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(0, second->updates);
    EXPECT_FALSE(chain.isFinished());
    chain.update(0, 10);  // second finishes: the chain is empty and done
    EXPECT_EQ(2, deleted);
    EXPECT_TRUE(chain.isFinished());

    ChainedEffector empty(&s, nullptr, nullptr);
    empty.update(0, 10);
    EXPECT_TRUE(empty.isFinished());
}

TEST(QueueEffector, QueuedMoveStartsFromWhereTheFirstMoveLeftTheSprite) {
    Sprite s(nullptr, 0, 0);
    s.addEffector(new MoveToEffector(&s, 50, 0, 20));
    s.queueEffector(new MoveToEffector(&s, 50, 100, 20));
    ASSERT_EQ(1u, s.effectors.size());
    ASSERT_NE(nullptr, dynamic_cast<ChainedEffector*>(s.effectors[0]));
    s.tick(0, 10);
    EXPECT_EQ(Point(25, 0), s.getPosition());
    tickTimes(s, 2);  // at the target, then finished and dropped from the chain
    EXPECT_EQ(Point(50, 0), s.getPosition());
    s.tick(0, 10);
    EXPECT_EQ(Point(50, 50), s.getPosition());
    tickTimes(s, 3);  // second move done, the chain finishes
    EXPECT_EQ(Point(50, 100), s.getPosition());
    s.tick(0, 10);
    EXPECT_TRUE(s.effectors.empty());
}

TEST(QueueEffector, AppendsToTheFirstChainAndLeavesOthersRunning) {
    int deleted = 0;
    Sprite s;
    auto* a = new CountingEffector(&s, 9, &deleted);
    auto* b = new CountingEffector(&s, 9, &deleted);
    s.queueEffector(a);  // empty list: a runs directly
    ASSERT_EQ(1u, s.effectors.size());
    EXPECT_EQ(a, s.effectors[0]);
    s.addEffector(b);
    s.queueEffector(new CountingEffector(&s, 9, &deleted));
    // a is wrapped into a chain behind b, which keeps running alongside.
    ASSERT_EQ(2u, s.effectors.size());
    EXPECT_EQ(b, s.effectors[0]);
    auto* chain = dynamic_cast<ChainedEffector*>(s.effectors[1]);
    ASSERT_NE(nullptr, chain);
    EXPECT_EQ(a, chain->queue[0]);
    s.queueEffector(new CountingEffector(&s, 9, &deleted));
    EXPECT_EQ(2u, s.effectors.size());
    EXPECT_EQ(3u, chain->queue.size());
    EXPECT_EQ(0, deleted);
}

}  // namespace

namespace {

// Adds a follow-up effector to its sprite from inside its first update.
class SpawningEffector : public SpriteEffector {
public:
    using SpriteEffector::SpriteEffector;
    void update(std::uint32_t, std::uint32_t) override {
        for (int i = 0; i < 8; ++i) sprite->addEffector(new MoveToEffector(sprite, 10, 10, 0));
        finish();
    }
};

TEST(SpriteEffectors, AnUpdateMayAddEffectorsToItsSprite) {
    Sprite s;
    s.addEffector(new SpawningEffector(&s));
    s.tick(0, 10);  // the new ones run in the same pass
    EXPECT_EQ(Point(10, 10), s.getPosition());
    EXPECT_EQ(9u, s.effectors.size());
    s.tick(0, 10);
    EXPECT_TRUE(s.effectors.empty());
}

}  // namespace
