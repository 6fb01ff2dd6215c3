// SPDX-License-Identifier: GPL-3.0-or-later
// Exact backtracking solver on digit bitmasks: counts solutions up to a limit.
#pragma once

#include "sudoku/grid.h"
#include "sudoku/rng.h"

namespace sudoku {

// Number of solutions of g, stopping as soon as `limit` are found. Givens
// that already clash give 0. The first solution found goes to *solution.
int countSolutions(const Grid& g, int limit = 2, Grid* solution = nullptr);

inline bool hasUniqueSolution(const Grid& g) { return countSolutions(g, 2) == 1; }

// A complete valid grid drawn at random.
Grid randomSolvedGrid(Rng& rng);

}  // namespace sudoku
