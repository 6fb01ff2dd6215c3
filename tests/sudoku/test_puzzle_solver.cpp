// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "sudoku/grid.h"
#include "sudoku/solver.h"

using namespace sudoku;

namespace {

Grid parse(const char* s) {
    Grid g{};
    EXPECT_TRUE(fromString(s, g)) << s;
    return g;
}

const char* const kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// True when g is a complete grid with every row, column and box a permutation.
bool isValidSolution(const Grid& g) {
    for (int u = 0; u < kUnits; ++u) {
        unsigned seen = 0;
        for (int c : tables().unitCells[u]) {
            if (g[c] < 1 || g[c] > 9) return false;
            seen |= 1u << (g[c] - 1);
        }
        if (seen != kAllDigits) return false;
    }
    return true;
}

std::string withCleared(std::string grid, std::initializer_list<int> cells) {
    for (int c : cells) grid[c] = '.';
    return grid;
}

const char* const kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
}  // namespace

TEST(PuzzleGrid, TablesAndText) {
    const Tables& t = tables();
    EXPECT_EQ(t.unitCells[9][1], 9);        // column 0, second cell
    EXPECT_EQ(t.unitCells[18 + 4][0], 30);  // the centre box starts at row 3, column 3
    for (int c = 0; c < kCells; ++c)
        for (int p : t.peers[c]) ASSERT_TRUE(sees(c, p));
    Grid g{};
    EXPECT_FALSE(fromString("12", g));
    EXPECT_FALSE(fromString(std::string(80, '.') + "x", g));
    EXPECT_EQ(toString(parse(kPuzzle)), kPuzzle);
    EXPECT_EQ(givenCount(parse(kPuzzle)), 30);
}

TEST(PuzzleSolver, CountsSolutionsUpToTheLimit) {
    struct Case {
        const char* what;
        std::string grid;
        int limit;
        int solutions;
    } cases[] = {
        {"unique puzzle", kPuzzle, 2, 1},
        {"solved grid", kSolution, 2, 1},
        {"empty grid stops at the limit", std::string(81, '.'), 2, 2},
        {"empty grid, limit 5", std::string(81, '.'), 5, 5},
        {"clashing givens in a row", "11" + std::string(79, '.'), 2, 0},
        // A solved grid with a rectangle of two swappable digits cleared
        // (rows 0 and 3, columns 3 and 4) has two fillings.
        {"open rectangle", withCleared(kSolution, {3, 4, 30, 31}), 2, 2},
        // Consistent givens that still leave no filling for the last cell.
        {"dead end", std::string("12345678.") + "........9" + std::string(63, '.'), 2, 0},
    };
    for (const Case& c : cases) {
        Grid g = parse(c.grid.c_str());
        EXPECT_EQ(countSolutions(g, c.limit), c.solutions) << c.what;
    }
    Grid solution{};
    ASSERT_EQ(countSolutions(parse(kPuzzle), 2, &solution), 1);
    EXPECT_EQ(toString(solution), kSolution);
    EXPECT_TRUE(hasUniqueSolution(parse(kPuzzle)));
}

TEST(PuzzleSolver, RandomGridsAreValidAndFollowTheSeed) {
    Rng a(42), b(42), c(43);
    const Grid first = randomSolvedGrid(a);
    EXPECT_TRUE(isValidSolution(first));
    EXPECT_EQ(randomSolvedGrid(b), first);
    EXPECT_NE(randomSolvedGrid(c), first);
    EXPECT_TRUE(isValidSolution(randomSolvedGrid(a)));
}
