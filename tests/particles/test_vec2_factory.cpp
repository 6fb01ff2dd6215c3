// SPDX-License-Identifier: GPL-3.0-or-later
#include "particles/vec2_factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Takes the expected draws first, then seeds again so that create() sees the same sequence.
// Declarators are evaluated from left to right, so a is the first draw and must turn up in y.
TEST(RandomVec2InRect, DrawsYFirstThenX) {
    std::srand(1234);
    const int a = E2::rand15(), b = E2::rand15(), next = std::rand();
    std::srand(1234);
    E2::RandomVec2InRect<int> rect(100, 200, 50, 30);
    E2::Vec2<int> p = rect.create();
    // A draw is scaled by 1 / 32768 and so stays below 1: 16384 would give 200 + 15 = 215, and the
    // far edge 230 is never reached.
    EXPECT_EQ(200 + static_cast<int>(a / 32768.0 * 30), p.y);
    EXPECT_EQ(100 + static_cast<int>(b / 32768.0 * 50), p.x);
    EXPECT_EQ(next, std::rand());  // exactly two draws
}

// With no width or height the offset is zero whatever is drawn, so nothing divides by the size.
TEST(RandomVec2InRect, EmptyRectangleGivesItsCorner) {
    E2::RandomVec2InRect<int> rect(Rect(-7, 9, 0, 0));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(E2::Vec2<int>(-7, 9), rect.create());
}

TEST(RandomVec2InEllipse, AngleThenOneRadialFactorPerAxis) {
    std::srand(99);
    const int r1 = E2::rand15(), r2 = E2::rand15(), r3 = E2::rand15(), next = std::rand();
    std::srand(99);
    E2::RandomVec2InEllipse<int> ellipse(400, 300);
    E2::Vec2<int> p = ellipse.create();
    // Maps the first draw from 0..1 to an angle between -2 pi and 2 pi.
    const double angle = (2.0 * (r1 / 32768.0) - 1.0) * 2.0 * M_PI;
    EXPECT_EQ(static_cast<int>(std::cos(angle) * 400 * (r2 / 32768.0)), p.x);
    EXPECT_EQ(static_cast<int>(std::sin(angle) * 300 * (r3 / 32768.0)), p.y);
    EXPECT_EQ(next, std::rand());  // exactly three draws
}

// Sine and cosine are at most 1 in size and the radial factors lie below 1, so neither axis can
// pass its radius.
TEST(RandomVec2InEllipse, StaysInsideItsBoundingBox) {
    std::srand(5);
    E2::RandomVec2InEllipse<int> ellipse(30, 10);
    E2::util::Factory<E2::Vec2<int>>& factory = ellipse;
    for (int i = 0; i < 2000; ++i) {
        E2::Vec2<int> p = factory.create();
        ASSERT_LE(std::abs(p.x), 30);
        ASSERT_LE(std::abs(p.y), 10);
    }
}

// One call takes one value from std::rand() and keeps its low fifteen bits.
TEST(Rand15, FollowsTheSeededSequenceInFifteenBits) {
    std::srand(11);
    const int raw = std::rand();
    std::srand(11);
    EXPECT_EQ(raw % 32768, E2::rand15());
    for (int i = 0; i < 1000; ++i) {
        const int v = E2::rand15();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST(RandomInt, StaysInItsHalfOpenRange) {
    std::srand(3);
    bool sawLo = false;
    for (int i = 0; i < 5000; ++i) {
        int v = E2::randomInt(200, 203);
        ASSERT_GE(v, 200);
        ASSERT_LT(v, 203);
        sawLo = sawLo || v == 200;
    }
    // The lower bound belongs to the range, the upper one does not: only 200, 201 and 202 may
    // appear.
    EXPECT_TRUE(sawLo);
}

}  // namespace
