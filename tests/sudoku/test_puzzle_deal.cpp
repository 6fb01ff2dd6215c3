// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/puzzle_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The next n deals.
std::vector<std::uint32_t> deal(PuzzleDeal& d, std::uint32_t n) {
    std::vector<std::uint32_t> out(n);
    for (std::uint32_t& v : out) v = d.next();
    return out;
}

// True when v holds every number 0 .. v.size() - 1 once.
bool isPermutation(std::vector<std::uint32_t> v) {
    // The copy is sorted, so the caller keeps its dealing order. A repeat or a gap then shows as a
    // value off its index: {0, 2, 2} fails at i = 1.
    std::sort(v.begin(), v.end());
    for (std::uint32_t i = 0; i < v.size(); ++i)
        if (v[i] != i) return false;
    return true;
}

}  // namespace

TEST(PuzzleDeal, EveryPuzzleOnceThenANewPermutation) {
    PuzzleDeal d(20261218, 5000);
    const std::vector<std::uint32_t> first = deal(d, 5000);
    EXPECT_TRUE(isPermutation(first));
    // The position stays at the count once the last puzzle is dealt; the new round starts only
    // with the next call of next().
    EXPECT_EQ(d.position(), 5000u);
    EXPECT_TRUE(d.valid());
    // Read before dealing on, because the second round replaces the seed.
    const std::uint64_t firstSeed = d.seed();
    const std::vector<std::uint32_t> second = deal(d, 5000);
    EXPECT_TRUE(isPermutation(second));
    EXPECT_NE(d.seed(), firstSeed);
    EXPECT_NE(second, first);
    // Not the library's own order, nor close to it.
    EXPECT_FALSE(std::is_sorted(first.begin(), first.begin() + 50));
    int inPlace = 0;
    for (std::uint32_t i = 0; i < first.size(); ++i) inPlace += first[i] == i;
    // A random permutation leaves about one number in its place on average, whatever its length,
    // so 10 is a generous bound.
    EXPECT_LT(inPlace, 10);
}

TEST(PuzzleDeal, AnyLibrarySizeIsDealtInFull) {
    for (std::uint32_t count : {1u, 2u, 3u, 4u, 5u, 17u, 64u, 65u, 1000u, 4097u}) {
        PuzzleDeal d(count * 7919u, count);
        EXPECT_TRUE(isPermutation(deal(d, count))) << count;
    }
    PuzzleDeal empty(5, 0);
    EXPECT_EQ(empty.next(), 0u);
    EXPECT_EQ(empty.next(), 0u);
}

TEST(PuzzleDeal, SeedAndPositionAreTheWholeState) {
    PuzzleDeal a(99, 5000), b(99, 5000), other(100, 5000);
    const std::vector<std::uint32_t> fromA = deal(a, 300);
    EXPECT_EQ(deal(b, 300), fromA);
    EXPECT_NE(deal(other, 300), fromA);
    // A deal rebuilt from its seed and position goes on exactly alike.
    PuzzleDeal restored(a.seed(), a.count(), a.position());
    // Both stand at 300, so 5000 more deals cover the remaining 4700 and the first 300 of the next
    // round: the new seed must follow from the old state.
    EXPECT_EQ(deal(restored, 5000), deal(a, 5000));
    EXPECT_FALSE(PuzzleDeal(1, 10, 11).valid());
}
