// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a library file: every puzzle unique, in its tier, none repeated;
// with full ratings also the spread of its difficulty scores, and that the
// scores of neighbouring tiers hardly overlap.
#pragma once

#include <string>
#include <vector>

#include "puzzlegen/tiers.h"
#include "sudoku/grid.h"

namespace puzzlegen {

using namespace sudoku;  // the grid, solver and grader of the game

struct LibraryReport {
    std::string path;
    int tier = 0;
    int count = 0;
    int minGivens = 0;
    int maxGivens = 0;
    int unique = 0;       // puzzles with exactly one solution
    int noSolution = 0;
    int several = 0;      // two or more solutions
    int wrongTier = 0;
    int duplicates = 0;   // repeats inside this file or of an earlier file
    // Full ratings only: puzzles by their hardest technique, steps taken
    // with each technique over the whole library, and the scores in order.
    int byTechnique[kTechniqueCount] = {};
    long long steps[kTechniqueCount] = {};
    std::vector<int> scores;
    bool fullRating = false;
    std::vector<int> bad;  // indices of the faulty puzzles (first few)
    std::string damage;    // what is wrong with the file itself; "" for a sound file

    bool ok() const {
        return damage.empty() && count > 0 && unique == count && wrongTier == 0 && duplicates == 0;
    }
};

// Checks the puzzles of one tier. With fullRating every puzzle is graded
// down to chains and counted by its hardest technique; without it the
// Expert tier is only checked to be beyond the Difficult techniques, which
// is much faster. `seen` collects puzzles across files to find repeats.
LibraryReport checkPuzzles(const std::vector<Grid>& puzzles, int tier, bool fullRating,
                           int threads, std::vector<std::string>* seen = nullptr);

LibraryReport checkLibrary(const std::string& path, int tier, bool fullRating, int threads,
                           std::vector<std::string>* seen = nullptr);

// The report as printed by the check command.
std::string formatReport(const LibraryReport& r);

// Score quantile q (0 lowest, 1 highest) of a fully rated report.
int scoreAt(const LibraryReport& r, double q);

// Two tiers overlap where the scores of the lower reach into those of the
// upper: the puzzles of both scoring between the upper's lowest and the
// lower's highest score. More than this share of their puzzles fails.
constexpr double kOverlapMargin = 0.01;
int overlappingPuzzles(const LibraryReport& lower, const LibraryReport& upper);
bool overlapWithinMargin(const LibraryReport& lower, const LibraryReport& upper);
// The check command's line for two neighbouring tiers.
std::string formatOverlap(const LibraryReport& lower, const LibraryReport& upper);

}  // namespace puzzlegen
