// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "sudoku/grader.h"
#include "puzzlegen/tiers.h"

using namespace puzzlegen;

namespace {

using T = Technique;

// A finished grade with the given steps; `chains` lists the links of each
// chain step.
Grade graded(std::initializer_list<std::pair<T, int>> steps, std::initializer_list<int> chains = {}) {
    Grade r;
    r.solved = true;
    for (const auto& s : steps) {
        r.uses[static_cast<int>(s.first)] = s.second;
        // Taking the maximum relies on Technique being declared from easy to hard.
        r.hardest = std::max(r.hardest, s.first);
    }
    // Lengths 5 and 8, for example, give two uses of Chain, a longest chain of 8 and 13 links in
    // all. Chain may overwrite the hardest step outright, since no grade in these tests also lists
    // Trial.
    for (int links : chains) {
        ++r.uses[static_cast<int>(T::Chain)];
        r.hardest = T::Chain;
        r.longestChain = std::max(r.longestChain, links);
        r.chainLinks += links;
    }
    return r;
}

Grade parsed(const char* s) {
    Grid g{};
    // Not an ASSERT, which can only return from a function without a result; after a bad string
    // the test is marked as failed and goes on.
    EXPECT_TRUE(fromString(s, g)) << s;
    return grade(g);
}

}  // namespace

TEST(PuzzleTiers, TechniquesSortIntoTheFourTiers) {
    struct Case {
        Technique t;
        int tier;
    } cases[] = {
        {T::HiddenSingle, 0}, {T::NakedSingle, 0},
        {T::LockedCandidates, 1}, {T::NakedPair, 1}, {T::HiddenPair, 1},
        {T::NakedTriple, 2}, {T::HiddenQuad, 2}, {T::XWing, 2},
        {T::Swordfish, 2}, {T::XYWing, 2}, {T::XYZWing, 2},
        {T::Coloring, 2}, {T::Chain, 3}, {T::Trial, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(tierOf(c.t), c.tier) << techniqueName(c.t);
    // The hardest technique named for a tier must itself sort into that tier, so the two functions
    // cannot drift apart.
    for (int tier = 0; tier < kTiers; ++tier) EXPECT_EQ(tierOf(hardestOfTier(tier)), tier);
    EXPECT_STREQ(tierName(2), "Difficult");
}

TEST(PuzzleTiers, ScoreIsTheWeightedSumOfTheSteps) {
    const Grade r = graded({{T::HiddenSingle, 40}, {T::NakedSingle, 3}, {T::LockedCandidates, 2}},
                           {5, 8});
    // Each chain counts once by its step weight and again by its length: two steps and 5 + 8 = 13
    // links.
    EXPECT_EQ(difficultyScore(r), 40 * stepWeight(T::HiddenSingle) + 3 * stepWeight(T::NakedSingle) +
                                      2 * stepWeight(T::LockedCandidates) +
                                      2 * stepWeight(T::Chain) + 13 * kChainLinkWeight);
    // Each tier's techniques weigh more than the one below, so that a few
    // steps of a harder tier outweigh many easy ones.
    for (int t = 1; t < static_cast<int>(T::Trial); ++t) {
        const T lower = static_cast<T>(t - 1), upper = static_cast<T>(t);
        // Only neighbours on either side of a tier border are compared; inside a tier the weights
        // may stand in any order. The loop ends before Trial, so its weight is not tested.
        if (tierOf(lower) < tierOf(upper)) {
            EXPECT_LT(stepWeight(lower), stepWeight(upper)) << techniqueName(upper);
        }
    }
}

// The rules by which the generator keeps a puzzle for a tier, at their edges.
TEST(PuzzleTiers, GeneratorRulesOnATableOfGrades) {
    // Its techniques alone would fit a Difficult; only the unfinished solution puts it beyond each
    // tier.
    Grade stuck = graded({{T::HiddenSingle, 30}, {T::Coloring, 2}});
    stuck.solved = false;
    // A tier asks for more than its hardest technique. One locked-candidates step leaves a puzzle
    // below Medium and a pair beside it is enough, yet two such steps on only 20 singles still
    // score too low. Upwards the score decides as well: five hidden pairs are too hard for Medium
    // though no step goes beyond pairs. For Expert either one chain longer than kLongChainLinks or
    // three short ones will do, while two short ones will not.
    struct Case {
        const char* what;
        Grade r;
        int tier;
        int expected;  // compareToTier: -1 too easy, 0 in the tier, 1 too hard
    } cases[] = {
        {"singles only", graded({{T::HiddenSingle, 44}, {T::NakedSingle, 1}}), 0, 0},
        {"singles are too easy for Medium", graded({{T::HiddenSingle, 48}}), 1, -1},
        {"locked candidates are too hard for Easy", graded({{T::HiddenSingle, 44}, {T::LockedCandidates, 1}}), 0, 1},
        {"one locked-candidates step is too few for Medium",
         graded({{T::HiddenSingle, 48}, {T::LockedCandidates, 1}}), 1, -1},
        {"a locked-candidates step and a pair make a Medium",
         graded({{T::HiddenSingle, 48}, {T::LockedCandidates, 1}, {T::NakedPair, 1}}), 1, 0},
        {"two steps but a score inside the Easy band",
         graded({{T::HiddenSingle, 20}, {T::LockedCandidates, 2}}), 1, -1},
        {"pairs enough to score like a Difficult",
         graded({{T::HiddenSingle, 50}, {T::HiddenPair, 5}}), 1, 1},
        {"one step beyond pairs is too few for Difficult",
         graded({{T::HiddenSingle, 50}, {T::LockedCandidates, 2}, {T::XYWing, 1}}), 2, -1},
        {"an X-Wing and a coloring step make a Difficult",
         graded({{T::HiddenSingle, 50}, {T::XWing, 1}, {T::Coloring, 1}}), 2, 0},
        {"a Difficult never needs a chain", graded({{T::HiddenSingle, 50}, {T::XYWing, 2}}, {3}), 2, 1},
        {"a Difficult that scores like an Expert", graded({{T::HiddenSingle, 50}, {T::Coloring, 8}}), 2, 1},
        {"two short chains are too few for Expert", graded({{T::HiddenSingle, 50}}, {4, kLongChainLinks}), 3, -1},
        {"one chain longer than the set length makes an Expert",
         graded({{T::HiddenSingle, 50}}, {kLongChainLinks + 1}), 3, 0},
        {"three short chains make an Expert", graded({{T::HiddenSingle, 50}}, {2, 2, 2}), 3, 0},
        {"stuck needs trial and error: beyond every tier", stuck, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compareToTier(c.r, c.tier), c.expected) << c.what;
        // The two functions must agree: a grade in the tier is given that tier, and one outside it
        // any other result, be it another tier or -1.
        if (c.expected == 0) EXPECT_EQ(tierOfGrade(c.r), c.tier) << c.what;
        else EXPECT_NE(tierOfGrade(c.r), c.tier) << c.what;
    }
    EXPECT_EQ(tierOfGrade(stuck), -1);
    // The same mix is too hard for Easy, which allows singles only, and one step short of Medium,
    // so no tier takes it.
    EXPECT_EQ(tierOfGrade(graded({{T::HiddenSingle, 48}, {T::LockedCandidates, 1}})), -1)
        << "between Easy and Medium";
}

// Real puzzles: the earlier libraries held the first four of these in the
// tiers they name; under the present rules they sit between two tiers.
TEST(PuzzleTiers, RatedPuzzles) {
    // The hardest technique does not settle the tier: the first four have one that sorts into tier
    // 1, 1, 2 and 3, and still end with -1. Among the chain puzzles, one chain of 4 links is not
    // enough, while three chains of at most 4 links make an Expert.
    struct Case {
        const char* what;
        const char* puzzle;
        Technique hardest;
        int tier;  // -1: none
        int chainSteps;
        int longestChain;
    } cases[] = {
        {"Medium with one locked-candidates step",
         "..94.6..3....7...9.54.93.86.....7.5.9.......7.1.5.....59.71.26.7...3....4..6.93..",
         T::LockedCandidates, -1, 0, 0},
        {"Medium that scores like a Difficult",
         ".58..9..4.6..2.5....26..8.....587..9.8.....5.5..463.....5..89....3.4..7.7..3..41.",
         T::HiddenPair, -1, 0, 0},
        {"Difficult with one XY-Wing",
         "4..2....89..7.426...53......9......61.36.57.45......3......18...518.2..93....7..2",
         T::XYWing, -1, 0, 0},
        {"Expert with one short chain",
         "...8.1.7.8......32.56......69.75...3.2.4.3.6.3...96.58......71.56......4.7.9.8...",
         T::Chain, -1, 1, 4},
        {"Easy", "....9.1...1.724.3...4.18..564..3..5.19.4.2.76.8..6..134..58.3...5.176.4...1.4....",
         T::NakedSingle, 0, 0, 0},
        {"Medium", ".6.34....89..57.....4..2...47..13..89.......11..82..54...2..1.....79..85....85.2.",
         T::NakedPair, 1, 0, 0},
        {"Difficult", "..2..6.4....4..7..4...7.69..9.8..2.6.4.....3.1.6..9.7..59.6...4..1..8....7.3..1..",
         T::Coloring, 2, 0, 0},
        {"Expert by two long chains",
         ".......683...58.2..1..6.5..4.1......56.....82......9.6..9.3..7..3.57...927.......",
         T::Chain, 3, 2, 7},
        {"Expert by three chains",
         "1....38...24..5.6.7.......556...4..9.........3..8...129.......1.1.3..28...32....6",
         T::Chain, 3, 3, 4},
    };
    for (const Case& c : cases) {
        const Grade r = parsed(c.puzzle);
        // A grade that got stuck also has tier -1, so without this check it could pass for a
        // puzzle between two tiers.
        ASSERT_TRUE(r.solved) << c.what;
        EXPECT_EQ(r.hardest, c.hardest) << c.what;
        EXPECT_EQ(tierOfGrade(r), c.tier) << c.what;
        EXPECT_EQ(r.uses[static_cast<int>(T::Chain)], c.chainSteps) << c.what;
        EXPECT_EQ(r.longestChain, c.longestChain) << c.what;
    }
}
