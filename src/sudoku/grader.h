// SPDX-License-Identifier: GPL-3.0-or-later
// Solves a puzzle the way a person would: at every step it applies the
// simplest technique that makes progress (a single places one digit, any
// other technique makes one set of eliminations) and counts the steps of
// each technique. What the counts make of a puzzle is up to the caller
// (the library tiers: tools/puzzlegen/tiers.h). nextStep describes the first
// step alone, for the hints (hint.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sudoku/grid.h"

namespace sudoku {

// In the order the grader tries them, simplest first.
enum class Technique : int {
    HiddenSingle,
    NakedSingle,
    LockedCandidates,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    XYWing,
    XYZWing,
    Coloring,
    Chain,
    Trial,  // the techniques above could not finish the puzzle
};
constexpr int kTechniqueCount = static_cast<int>(Technique::Trial) + 1;

const char* techniqueName(Technique t);

struct Grade {
    Technique hardest = Technique::HiddenSingle;
    bool solved = false;       // false: stuck with the allowed techniques
    int uses[kTechniqueCount] = {};  // steps taken with each technique
    int longestChain = 0;      // links of the longest chain step
    int chainLinks = 0;        // links of all chain steps together
    Grid cells{};              // the grid as far as the grader filled it
    bool lostSolution = false; // a step removed a digit of the given solution
};

// Grades g using no technique harder than `limit`. When stuck, hardest is
// Trial and solved is false. With a known solution, every step is checked
// against it (lostSolution), which tests use to prove the techniques sound.
Grade grade(const Grid& g, Technique limit = Technique::Chain, const Grid* solution = nullptr);

// Digits ruled out per cell beyond what the placed digits rule out (bit
// d - 1 for digit d), e.g. by steps already shown to the player.
using RuledOut = std::array<std::uint16_t, kCells>;

// The candidates one step removes from one cell.
struct Elimination {
    int cell;
    std::uint16_t digits;
};

// One step of the grader as a person would tell it.
struct Step {
    Technique technique = Technique::Trial;
    int unit = -1;               // the row, column or box it works in (0..26), -1 for none
    int digit = 0;               // the digit it is about, 0 for several
    std::vector<int> proof;      // the cells that prove it, in the order found
    int cell = -1;               // the cell it places a digit in, -1 for none
    int placed = 0;              // that digit
    std::vector<Elimination> eliminations;  // otherwise, what it removes
    // The units it looks at: a single's or a subset's unit; the box and the
    // line of locked candidates, the unit holding the digit first; a fish's
    // rows (or columns) and then the columns (or rows) they cover.
    std::vector<int> units;
    // The candidates its reasoning rests on, cell by cell: a subset's digits
    // in its cells, a wing's three cells, the links of a chain. None for singles.
    std::vector<Elimination> uses;
};

// The step the grader takes first on g (its placed digits, with `ruledOut`
// taken away from the candidates). False when the digits clash, a cell has
// no candidate left, or no technique up to `limit` makes progress.
bool nextStep(const Grid& g, const RuledOut& ruledOut, Step& step, Technique limit = Technique::Chain);

}  // namespace sudoku
