// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "sudoku/hint.h"
#include "sudoku/solver.h"

using namespace sudoku;

namespace {

// A position where the technique is the first that makes progress, taken
// from the shipped libraries on the grader's way through them, and what the
// hint says, places and removes there. A hidden quad is never the first
// step: an earlier subset always finds its complement (see the grader test).
struct Case {
    Technique technique;
    const char* board;
    const char* text;
    int cell, placed;                    // -1, 0: no placement
    std::vector<Elimination> removed;    // digits as masks
};

const Case kCases[] = {
    {Technique::HiddenSingle, ".917.8.43.24.5..87..39.....35.2....64..685..99....1.52.....62..26..1.53.14.5.276.",
     "hidden single in row 1", 4, 2, {}},
    {Technique::NakedSingle, "7...951.4.1.72463...4.187.5647831.5.193452876.8.96741347.5893.135.176.4...12435.7",
     "naked single in row 9, column 2", 73, 6, {}},
    {Technique::LockedCandidates, "521369847387451692.9.728135..28..3...58913.2...3..2..8879234561.1..9728323.18..7.",
     "locked candidates in box 9", -1, 0, {{74, 0x08}}},
    {Technique::NakedPair, "982.1.673514.3.928736928...27...9.6.8.1.7.3.264.25.78.4...6....1.7.....6368.9..17",
     "naked pair in row 5", -1, 0, {{43, 0x08}}},
    {Technique::HiddenPair, "5..31...8.935.826...8..935.682493..5719.5.4833451876299.18......569.183.8.......6",
     "hidden pair in row 1", -1, 0, {{1, 0x40}, {5, 0x08}}},
    {Technique::NakedTriple, "82...3.59....9287....8....37..28.....863.47....2.79..82....8....9.43..8.538.2..47",
     "naked triple in column 3", -1, 0, {{11, 0x09}, {20, 0x49}, {29, 0x09}}},
    {Technique::HiddenTriple, "74.5..28..8...76455....473.47....358.....5.768.57...92618973524257468913..4152867",
     "hidden triple in box 5", -1, 0, {{39, 0x02}, {40, 0x103}, {49, 0x01}}},
    {Technique::NakedQuad, "61....32.28...174.54....91.398517264421368597756..4831175....828321...79964..2153",
     "naked quad in box 2", -1, 0, {{3, 0x100}, {4, 0x110}, {21, 0x20}, {22, 0x04}}},
    {Technique::XWing, "128697354...351628365428.7.931586247..69.283.8.2.34.96.8.263.1.2..8.5.636.3.49.82",
     "X-Wing on the 5s", -1, 0, {{37, 0x10}, {60, 0x10}}},
    {Technique::Swordfish, "49..31268...24.791..29..4353.4.691.7..64.29839...136.46513978422.91.4.76.4.62..19",
     "Swordfish on the 5s", -1, 0, {{11, 0x10}}},
    {Technique::XYWing, "..4.36972.97.8.3.42..79418.568927413321845697479613528.1537.24.74..6.8..9..45.7..",
     "XY-Wing on the 6s", -1, 0, {{62, 0x20}, {74, 0x20}}},
    {Technique::XYZWing, ".8791.5341..85.7925...37186478125369361789425925643871.14398.577...61.488...7..13",
     "XYZ-Wing on the 2s", -1, 0, {{65, 0x02}}},
    {Technique::Coloring, "192576834854193.6.36748295147...831..317.468..8631..4.72384159664.23.178.18..7423",
     "coloring on the 5s", -1, 0, {{31, 0x10}, {45, 0x10}}},
    {Technique::Chain, ".8..2675.....8..247.295.1.8.2.37.5.....812..7..76.5.8..73..1..595..6......153..7.",
     "chain on the 4s", -1, 0, {{46, 0x08}}},
};

Grid parse(const char* s) {
    Grid g{};
    EXPECT_TRUE(fromString(s, g)) << s;
    return g;
}

Grid solve(const Grid& g) {
    Grid solution{};
    EXPECT_EQ(countSolutions(g, 2, &solution), 1);
    return solution;
}

bool isSingle(Technique t) { return t == Technique::HiddenSingle || t == Technique::NakedSingle; }

}  // namespace

TEST(Hint, EveryTechniqueNamesItsPlaceAndDoesWhatItSays) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(techniqueName(c.technique));
        const Grid board = parse(c.board);
        const Grid solution = solve(board);
        const Hint hint = findHint(board, solution, RuledOut{});
        ASSERT_EQ(hint.kind, Hint::Kind::Step);
        EXPECT_EQ(hint.step.technique, c.technique);
        EXPECT_EQ(hint.text(board), c.text);
        EXPECT_EQ(hint.step.cell, c.cell);
        EXPECT_EQ(hint.step.placed, c.placed);
        ASSERT_EQ(hint.step.eliminations.size(), c.removed.size());
        for (size_t i = 0; i < c.removed.size(); ++i) {
            EXPECT_EQ(hint.step.eliminations[i].cell, c.removed[i].cell);
            EXPECT_EQ(hint.step.eliminations[i].digits, c.removed[i].digits);
            // Never the digit of the solution.
            EXPECT_FALSE(c.removed[i].digits & (1u << (solution[c.removed[i].cell] - 1)));
        }
        if (c.cell >= 0) {
            EXPECT_EQ(solution[c.cell], c.placed);
        }
        // A single is proved by placed digits; anything else by open cells.
        ASSERT_FALSE(hint.step.proof.empty());
        for (int cell : hint.step.proof) EXPECT_EQ(board[cell] != 0, isSingle(c.technique)) << cell;
    }
}

// The digits that prove a single: for a naked single one placed peer for
// each of the eight other digits; for a hidden single a placed digit of its
// own kind seeing each other open cell of the unit.
TEST(Hint, SinglesAreProvedByTheDigitsThatForceThem) {
    const Case& naked = kCases[1];
    const Grid board = parse(naked.board);
    const Hint hint = findHint(board, solve(board), RuledOut{});
    unsigned digits = 0;
    for (int cell : hint.step.proof) {
        EXPECT_TRUE(sees(cell, naked.cell));
        digits |= 1u << (board[cell] - 1);
    }
    EXPECT_EQ(digits, kAllDigits & ~(1u << (naked.placed - 1)));
    EXPECT_EQ(hint.step.proof.size(), 8u);

    const Case& hidden = kCases[0];
    const Grid rowBoard = parse(hidden.board);
    const Hint rowHint = findHint(rowBoard, solve(rowBoard), RuledOut{});
    for (int cell : rowHint.step.proof) EXPECT_EQ(rowBoard[cell], hidden.placed);
    for (int col = 0; col < 9; ++col) {
        if (rowBoard[col] || col == hidden.cell) continue;
        bool covered = false;
        for (int cell : rowHint.step.proof) covered |= sees(cell, col);
        EXPECT_TRUE(covered) << col;
    }
}

TEST(Hint, AWrongDigitComesFirst) {
    Grid board = parse(kCases[2].board);
    const Grid solution = solve(board);
    // Two wrong digits: the first in reading order is named.
    int wrong[2], n = 0;
    for (int c = 0; c < kCells && n < 2; ++c)
        if (!board[c]) wrong[n++] = c;
    for (int c : wrong) board[c] = static_cast<std::uint8_t>(solution[c] % 9 + 1);
    const Hint hint = findHint(board, solution, RuledOut{});
    ASSERT_EQ(hint.kind, Hint::Kind::WrongDigit);
    EXPECT_EQ(hint.wrongCell, wrong[0]);
    EXPECT_EQ(hint.text(board), "the " + std::to_string(board[wrong[0]]) + " in " + cellName(wrong[0]) + " is wrong");
    // Put right, the hint is the step again.
    for (int c : wrong) board[c] = solution[c];
    EXPECT_EQ(findHint(board, solution, RuledOut{}).kind, Hint::Kind::Step);
}

// The candidates a hint removed stay removed: the next hint builds on them
// instead of repeating itself, and following hints alone solves the puzzle.
TEST(Hint, FollowingTheHintsSolvesThePuzzle) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(techniqueName(c.technique));
        Grid board = parse(c.board);
        const Grid solution = solve(board);
        RuledOut out{};
        int steps = 0;
        for (Hint hint = findHint(board, solution, out); hint.kind == Hint::Kind::Step;
             hint = findHint(board, solution, out)) {
            ASSERT_LT(++steps, 500);
            if (hint.step.cell >= 0) board[hint.step.cell] = static_cast<std::uint8_t>(hint.step.placed);
            for (const Elimination& e : hint.step.eliminations) {
                ASSERT_FALSE(out[e.cell] & e.digits) << "removed twice";
                out[e.cell] |= e.digits;
            }
        }
        EXPECT_EQ(board, solution);
    }
}

TEST(Hint, PlacesAreNamedFromOne) {
    EXPECT_EQ(unitName(0), "row 1");
    EXPECT_EQ(unitName(17), "column 9");
    EXPECT_EQ(unitName(22), "box 5");
    EXPECT_EQ(cellName(80), "row 9, column 9");
    EXPECT_EQ(cellName(9), "row 2, column 1");
}
