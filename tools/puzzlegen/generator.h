// SPDX-License-Identifier: GPL-3.0-or-later
// Makes puzzles for one tier: a random solved grid, then givens taken away
// in 180-degree symmetric pairs for as long as the solution stays unique,
// until the grader rates the puzzle in the wanted tier within the tier's
// range of given counts.
#pragma once

#include <cstdint>
#include <vector>

#include "sudoku/grid.h"

namespace puzzlegen {

using namespace sudoku;  // the grid, solver and grader of the game

struct TierRule {
    int minGivens;
    int maxGivens;
};
// The given-count range of each tier.
const TierRule& tierRule(int tier);

// One attempt: the puzzle grown from `seed`, or false when this attempt
// found none in the tier. The same seed always gives the same answer.
bool makePuzzle(int tier, std::uint64_t seed, Grid& out);

struct GenerateStats {
    std::uint64_t attempts = 0;
};

// `count` distinct puzzles of `tier`, none of them in `exclude` (puzzles
// already taken by other tiers, as strings); deterministic for a seed,
// whatever the number of threads.
std::vector<Grid> generateTier(int tier, int count, std::uint64_t seed, int threads,
                               const std::vector<Grid>& exclude, GenerateStats* stats = nullptr);

}  // namespace puzzlegen
