// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "puzzlegen/generator.h"
#include "sudoku/grader.h"
#include "sudoku/solver.h"
#include "puzzlegen/tiers.h"

using namespace puzzlegen;

// Makes puzzles from fixed seeds and holds them against the solver, the grader and the tier rules.
// The second test compares whole generated lists, so it also fixes their order.
TEST(PuzzleGenerator, PuzzlesAreUniqueSymmetricAndInTheirTier) {
    for (int tier = 0; tier < kTiers; ++tier) {
        int made = 0;
        // A seed may yield no puzzle for the tier, so the loop counts the puzzles made and not the
        // seeds tried.
        for (std::uint64_t seed = 100; made < 10; ++seed) {
            Grid g;
            if (!makePuzzle(tier, seed, g)) continue;
            ++made;
            Grid again;
            ASSERT_TRUE(makePuzzle(tier, seed, again));
            EXPECT_EQ(again, g) << "same seed, same puzzle";
            EXPECT_TRUE(hasUniqueSolution(g));
            for (int c = 0; c < kCells; ++c)
                ASSERT_EQ(g[c] != 0, g[mirrorOf(c)] != 0) << "cell " << c;
            EXPECT_GE(givenCount(g), tierRule(tier).minGivens);
            EXPECT_LE(givenCount(g), tierRule(tier).maxGivens);
            EXPECT_EQ(quickTier(g), tier);
            EXPECT_EQ(tierOfGrade(grade(g)), tier) << toString(g);
        }
    }
}

TEST(PuzzleGenerator, TierDoesNotDependOnThreadsAndSkipsTakenPuzzles) {
    const std::vector<Grid> one = generateTier(1, 12, 5, 1, {});
    const std::vector<Grid> three = generateTier(1, 12, 5, 3, {});
    ASSERT_EQ(one.size(), 12u);
    EXPECT_EQ(one, three);
    std::set<Grid> distinct(one.begin(), one.end());
    EXPECT_EQ(distinct.size(), one.size());

    const std::vector<Grid> taken(one.begin(), one.begin() + 4);
    const std::vector<Grid> rest = generateTier(1, 12, 5, 2, taken);
    ASSERT_EQ(rest.size(), 12u);
    for (const Grid& g : taken) EXPECT_EQ(std::count(rest.begin(), rest.end(), g), 0);
    // Skipping the four taken puzzles must not disturb the sequence: the first eight of the new
    // list are numbers 5 to 12 of the old one, and four further puzzles fill it up.
    EXPECT_TRUE(std::equal(one.begin() + 4, one.end(), rest.begin()));
}
