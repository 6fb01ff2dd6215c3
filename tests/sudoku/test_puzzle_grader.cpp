// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "puzzlegen/generator.h"
#include "sudoku/grader.h"
#include "puzzlegen/library_file.h"
#include "sudoku/solver.h"
#include "puzzlegen/tiers.h"
#include "sudoku/puzzle_library.h"

using namespace puzzlegen;

namespace {

Grid parse(const std::string& s) {
    Grid g{};
    EXPECT_TRUE(fromString(s, g)) << s;
    return g;
}

// Puzzles far beyond every technique of the grader.
const char* const kBeyondChains[] = {
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
};

const char* const kNeedsNakedQuad =
    ".....8...29.53.1..5.8.....64.1.2....65..1..73....6.2.17.....3.4..3.84.65...3.....";

// Every so many puzzles of each shipped library go through the soundness check.
constexpr size_t kSampleStep = 10;

}  // namespace

TEST(PuzzleGrader, UnfinishablePuzzlesNeedTrial) {
    for (const char* s : kBeyondChains) {
        const Grid g = parse(s);
        ASSERT_TRUE(hasUniqueSolution(g));
        const Grade r = grade(g);
        EXPECT_FALSE(r.solved);
        EXPECT_EQ(r.hardest, Technique::Trial);
        EXPECT_EQ(quickTier(g), 3);
    }
    // Clashing givens and several solutions cannot be finished either.
    EXPECT_FALSE(grade(parse("55" + std::string(79, '.'))).solved);
    EXPECT_FALSE(grade(parse(std::string(81, '.'))).solved);
}

// Every technique must keep the true solution: grade a sample of the shipped
// puzzles of every tier while checking each step against the solver's
// solution, and make sure that every technique has been used along the way.
TEST(PuzzleGrader, EveryTechniqueIsSoundAndGetsUsed) {
    int uses[kTechniqueCount] = {};
    for (int tier = 0; tier < kTiers; ++tier) {
        std::vector<Grid> puzzles = readLibrary(PuzzleLibrary::pathFor(tier));
        ASSERT_FALSE(puzzles.empty());
        // Naked quads are rare; this Difficult puzzle needs one on its way.
        if (tier == 2) puzzles.insert(puzzles.begin(), parse(kNeedsNakedQuad));
        for (size_t i = 0; i < puzzles.size(); i += kSampleStep) {
            const Grid& g = puzzles[i];
            Grid solution;
            ASSERT_EQ(countSolutions(g, 2, &solution), 1);
            const Grade r = grade(g, Technique::Chain, &solution);
            ASSERT_FALSE(r.lostSolution) << toString(g);
            ASSERT_TRUE(r.solved) << toString(g);
            EXPECT_EQ(r.cells, solution);
            EXPECT_EQ(tierOf(r.hardest), tier) << toString(g);
            // Singles place one digit a step; below Expert nothing else does.
            const int singles = r.uses[static_cast<int>(Technique::HiddenSingle)] +
                                r.uses[static_cast<int>(Technique::NakedSingle)];
            if (tier < 3) {
                EXPECT_EQ(singles, kCells - givenCount(g)) << toString(g);
            }
            for (int t = 0; t < kTechniqueCount; ++t) uses[t] += r.uses[t];
        }
    }
    // A hidden quad is the complement of a naked subset of the unit's other
    // open cells, which an earlier technique finds first unless all nine
    // cells are open; the same code is exercised by hidden pairs and triples.
    for (int t = 0; t < static_cast<int>(Technique::Trial); ++t) {
        if (static_cast<Technique>(t) == Technique::HiddenQuad) continue;
        EXPECT_GT(uses[t], 0) << techniqueName(static_cast<Technique>(t));
    }
}

TEST(PuzzleGrader, LimitStopsBeforeHarderTechniques) {
    Grid g;
    std::uint64_t seed = 1;
    while (!makePuzzle(3, seed, g)) ++seed;
    const Grade capped = grade(g, hardestOfTier(2));
    EXPECT_FALSE(capped.solved);
    EXPECT_EQ(capped.uses[static_cast<int>(Technique::Chain)], 0);
    EXPECT_EQ(quickTier(g), 3);
    EXPECT_TRUE(grade(g).solved);
}
