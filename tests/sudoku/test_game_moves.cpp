// SPDX-License-Identifier: GPL-3.0-or-later
// The player's moves on a game as values: what each changes, that undo puts
// back every cell it changed as it was and redo as it became, and that a
// move that changes nothing is not recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "boardview/board_fixture.h"
#include "sudoku/game_moves.h"
#include "sudoku/puzzle_library.h"

using namespace boardtest;

namespace {

using Overrides = std::vector<std::pair<int, Cell>>;

Cells with(Cells cells, const Overrides& changes) {
    for (const auto& c : changes) cells[c.first] = c.second;
    return cells;
}

// Givens: a 5 in cell 0 (row 0, column 0) and a 1 in cell 40 (the centre).
SavedGame baseGame() {
    SavedGame g;
    g.cells[0].given = 5;
    g.cells[40].given = 1;
    return g;
}

// The valid grid `solution` as givens, but for cells 10, 11, 20, 44 and 80.
SavedGame nearlyFullGame() {
    SavedGame g;
    for (int k = 0; k < 81; ++k) g.cells[k].given = static_cast<std::uint8_t>(solution(k / 9, k % 9));
    for (int k : {10, 11, 20, 44, 80}) g.cells[k].given = 0;
    return g;
}

struct MoveCase {
    const char* what;
    std::function<SavedGame()> start;
    Overrides startCells;  // over the cells of start()
    std::function<Move(const SavedGame&)> make;
    Overrides after;  // the cells the move changes, as they are after it; none for a no-op
};

Move digit(const SavedGame& g, int cell, int d) { return moves::setDigit(g, cell, d); }

TEST(GameMoves, EachMoveChangesItsCellsAndUndoAndRedoTakeThemBackAndAgain) {
    const std::vector<sudoku::Elimination> eliminations{{10, 0x28}, {11, 0x100}, {0, 0x1FF}};  // 4, 6; 9; a given
    const std::vector<MoveCase> cases = {
        // Cell 10 is row 1, column 1: cell 1 and 13 share its row, 19 its
        // column and box, 50 nothing.
        {"a digit takes its own marks and its peers' marks of it",
         baseGame,
         {{10, markCell({7, 4})}, {1, markCell({3, 7, 8})}, {19, markCell({7})}, {13, markCell({2, 7})}, {50, markCell({7})}},
         [](const SavedGame& g) { return digit(g, 10, 7); },
         {{10, digitCell(7)}, {1, markCell({3, 8})}, {19, Cell()}, {13, markCell({2})}}},
        {"a digit in conflict leaves its peers' marks alone",
         baseGame,
         {{10, markCell({2})}, {1, markCell({5, 3})}},
         [](const SavedGame& g) { return digit(g, 10, 5); },  // the given 5 shares the box
         {{10, digitCell(5)}}},
        {"a digit repeating a player's digit leaves the marks too",
         baseGame,
         {{8, digitCell(7)}, {1, markCell({7})}},
         [](const SavedGame& g) { return digit(g, 3, 7); },
         {{3, digitCell(7)}}},
        {"a digit over another", baseGame, {{10, digitCell(3)}}, [](const SavedGame& g) { return digit(g, 10, 7); },
         {{10, digitCell(7)}}},
        {"the same digit again", baseGame, {{10, digitCell(7)}}, [](const SavedGame& g) { return digit(g, 10, 7); }, {}},
        {"a digit on a given", baseGame, {}, [](const SavedGame& g) { return digit(g, 0, 3); }, {}},
        {"digit 0", baseGame, {}, [](const SavedGame& g) { return digit(g, 10, 0); }, {}},
        {"a cell off the board", baseGame, {}, [](const SavedGame& g) { return digit(g, 81, 3); }, {}},
        {"a mark goes into its place among the others", baseGame, {{10, markCell({4})}},
         [](const SavedGame& g) { return moves::addMark(g, 10, 2); }, {{10, markCell({2, 4})}}},
        {"a mark over a digit erases it", baseGame, {{10, digitCell(6)}},
         [](const SavedGame& g) { return moves::addMark(g, 10, 3); }, {{10, markCell({3})}}},
        {"a mark the cell has", baseGame, {{10, markCell({4})}},
         [](const SavedGame& g) { return moves::addMark(g, 10, 4); }, {}},
        {"a mark on a given", baseGame, {}, [](const SavedGame& g) { return moves::addMark(g, 40, 4); }, {}},
        {"a mark taken out of the middle", baseGame, {{10, markCell({4, 2, 9})}},
         [](const SavedGame& g) { return moves::removeMark(g, 10, 2); }, {{10, markCell({4, 9})}}},
        {"a mark the cell lacks", baseGame, {{10, markCell({4})}},
         [](const SavedGame& g) { return moves::removeMark(g, 10, 2); }, {}},
        {"a mark toggled on", baseGame, {{10, markCell({4, 9})}},
         [](const SavedGame& g) { return moves::toggleMark(g, 10, 6); }, {{10, markCell({4, 6, 9})}}},
        {"a mark toggled off", baseGame, {{10, markCell({4, 6, 9})}},
         [](const SavedGame& g) { return moves::toggleMark(g, 10, 6); }, {{10, markCell({4, 9})}}},
        {"a mark toggled over a digit", baseGame, {{10, digitCell(6)}},
         [](const SavedGame& g) { return moves::toggleMark(g, 10, 6); }, {{10, markCell({6})}}},
        {"a mark toggled on a given", baseGame, {}, [](const SavedGame& g) { return moves::toggleMark(g, 0, 5); }, {}},
        {"a mark toggled off the board", baseGame, {}, [](const SavedGame& g) { return moves::toggleMark(g, 81, 5); },
         {}},
        {"a cell's marks cleared", baseGame, {{10, markCell({1, 4, 6, 9})}, {11, markCell({4})}},
         [](const SavedGame& g) { return moves::clearMarks(g, 10); }, {{10, Cell()}}},
        {"no marks to clear", baseGame, {{10, digitCell(6)}},
         [](const SavedGame& g) { return moves::clearMarks(g, 10); }, {}},
        {"marks cleared on a given", baseGame, {}, [](const SavedGame& g) { return moves::clearMarks(g, 0); }, {}},
        {"a digit erased", baseGame, {{10, digitCell(6)}}, [](const SavedGame& g) { return moves::eraseDigit(g, 10); },
         {{10, Cell()}}},
        {"nothing to erase", baseGame, {{10, markCell({6})}},
         [](const SavedGame& g) { return moves::eraseDigit(g, 10); }, {}},
        // Only the holes' own digits are left to each; the player's 4 in cell
        // 44 rules out cell 80's 4 as a given would; cell 10's 9 stays first.
        {"marks filled in, as one move", nearlyFullGame, {{10, markCell({9})}, {44, digitCell(4)}},
         [](const SavedGame& g) { return moves::fillMarks(g); },
         {{10, markCell({9, 5})}, {11, markCell({6})}, {20, markCell({9})}, {80, markCell({8})}}},
        {"marks filled into a board without room for any", nearlyFullGame,
         {{10, digitCell(5)}, {11, digitCell(6)}, {20, markCell({9})}, {44, digitCell(4)}, {80, markCell({8})}},
         [](const SavedGame& g) { return moves::fillMarks(g); }, {}},
        {"everything cleared but the givens", baseGame, {{10, digitCell(3)}, {11, markCell({2, 4})}, {80, digitCell(5)}},
         [](const SavedGame& g) { return moves::clear(g); }, {{10, Cell()}, {11, Cell()}, {80, Cell()}}},
        {"nothing to clear", baseGame, {}, [](const SavedGame& g) { return moves::clear(g); }, {}},
        {"a hint's eliminations", baseGame, {{10, markCell({2, 4, 6})}, {11, markCell({4})}},
         [&](const SavedGame& g) { return moves::eliminate(g, eliminations); }, {{10, markCell({2})}}},
        {"eliminations of marks no cell has", baseGame, {{10, markCell({2})}},
         [&](const SavedGame& g) { return moves::eliminate(g, eliminations); }, {}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame g = c.start();
        g.cells = with(g.cells, c.startCells);
        ASSERT_EQ(checkSavedGame(g), GameProblem::None);
        const Cells start = g.cells;
        const Cells after = with(start, c.after);
        const Move move = c.make(g);
        EXPECT_EQ(g.cells, start);  // building a move changes nothing
        // Exactly the cells that change, each as it was and as it becomes.
        ASSERT_EQ(move.changes.size(), c.after.size());
        for (const CellChange& change : move.changes) {
            EXPECT_EQ(change.before, start[change.cell]) << int(change.cell);
            EXPECT_EQ(change.after, after[change.cell]) << int(change.cell);
        }
        EXPECT_EQ(moves::play(g, move), !c.after.empty());
        EXPECT_EQ(g.cells, after);
        EXPECT_EQ(g.history.undoable(), c.after.empty() ? 0u : 1u);
        moves::undo(g);
        EXPECT_EQ(g.cells, start);
        moves::redo(g);
        EXPECT_EQ(g.cells, after);
    }
}

// A cell's marks are a set: kept in rising order whatever the order of
// adding and taking out, each digit once.
TEST(GameMoves, ACellKeepsItsMarksInRisingOrder) {
    const struct {
        std::vector<int> added, removed, expected;
    } cases[] = {
        {{9, 1}, {}, {1, 9}},
        {{1, 9}, {}, {1, 9}},
        {{5, 3, 8, 1, 9, 2, 7, 4, 6}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{7, 7, 2, 7}, {}, {2, 7}},
        {{6, 2, 8, 4}, {4}, {2, 6, 8}},
        {{6, 2, 8, 4}, {2, 8, 3}, {4, 6}},
        {{9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 9, 5}, {2, 3, 4, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        Cell cell;
        for (int d : c.added) cell.addMark(d);
        for (int d : c.removed) cell.removeMark(d);
        EXPECT_EQ(cell.markValues(), c.expected);
        EXPECT_EQ(cell.markCount, c.expected.size());
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(cell.hasMark(d), std::count(c.expected.begin(), c.expected.end(), d) == 1) << d;
    }
    Cell read;  // as a file of an older game holds it: in the order typed
    read.markCount = 3;
    read.marks = {8, 2, 5};
    read.sortMarks();
    EXPECT_EQ(read.markValues(), std::vector<int>({2, 5, 8}));
}

// Undo puts back whatever a move took, where it was, even after the moves
// that followed it were undone; an added mark's undo takes just that mark.
TEST(GameMoves, UndoingADigitBringsBackThePeersMarksInTheirPlacesAndRedoClearsThemAgain) {
    SavedGame g = baseGame();
    for (int d : {3, 7, 8}) moves::play(g, moves::addMark(g, 1, d));
    for (int d : {7, 2}) moves::play(g, moves::addMark(g, 19, d));
    const Cells marked = g.cells;
    moves::play(g, digit(g, 10, 7));
    const Cells placed = g.cells;
    ASSERT_EQ(g.cells[1], markCell({3, 8}));
    moves::play(g, moves::addMark(g, 1, 5));
    moves::undo(g);
    moves::undo(g);
    EXPECT_EQ(g.cells, marked);
    moves::redo(g);
    EXPECT_EQ(g.cells, placed);
    moves::undo(g);
    moves::undo(g);  // the mark 2 of cell 19, not its last one of some later time
    EXPECT_EQ(g.cells[19], markCell({7}));
    moves::undo(g);
    EXPECT_EQ(g.cells[19], Cell());
    EXPECT_EQ(g.cells[1], markCell({3, 7, 8}));
}

// A hint's eliminations are for good: no undo or redo of a move from before
// brings the marks back, and a move that did nothing else goes.
TEST(GameMoves, RuledOutMarksStayOutThroughUndoAndRedo) {
    SavedGame g = baseGame();
    for (int d : {3, 5, 7}) moves::play(g, moves::addMark(g, 10, d));
    moves::play(g, moves::fillMarks(g));
    moves::play(g, digit(g, 80, 9));
    moves::undo(g);  // the 9 waits to be redone
    const sudoku::Elimination fives{10, 0x10};
    moves::ruleOut(g, {fives});
    EXPECT_EQ(g.cells[10].markValues(), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(g.history.moves.size(), 4u) << "the move that added the 5 did nothing else";
    EXPECT_EQ(g.history.done, 3u);
    while (moves::undo(g)) EXPECT_FALSE(g.cells[10].hasMark(5));
    while (moves::redo(g)) EXPECT_FALSE(g.cells[10].hasMark(5));
    EXPECT_EQ(g.cells[80].digit, 9);
}

TEST(GameMoves, ANewMoveForgetsWhatCouldBeRedoneAndANoOpDoesNot) {
    SavedGame g = baseGame();
    EXPECT_FALSE(moves::undo(g));
    EXPECT_FALSE(moves::redo(g));
    for (int d : {1, 2, 3}) moves::play(g, digit(g, 10, d + 1));
    moves::undo(g);
    moves::undo(g);
    EXPECT_EQ(g.history.undoable(), 1u);
    EXPECT_EQ(g.history.redoable(), 2u);
    EXPECT_TRUE(g.history.canRedo());
    // Nothing changes: nothing recorded, nothing forgotten.
    EXPECT_FALSE(moves::play(g, digit(g, 10, 2)));
    EXPECT_EQ(g.history.redoable(), 2u);
    const Move next = moves::addMark(g, 10, 9);
    EXPECT_TRUE(moves::play(g, next));
    EXPECT_EQ(g.history.moves.size(), 2u);
    EXPECT_EQ(g.history.done, 2u);
    EXPECT_EQ(g.history.moves.back(), next);
    EXPECT_FALSE(g.history.canRedo());
    EXPECT_FALSE(moves::redo(g));
    EXPECT_EQ(g.cells[10], markCell({9}));
    // The same through History alone.
    History h;
    h.record(next);
    h.record(next);
    h.done = 0;
    h.record(Move{{CellChange{3, Cell(), digitCell(1)}}});
    EXPECT_EQ(h.moves.size(), 1u);
    EXPECT_EQ(h.undoable(), 1u);
    EXPECT_EQ(h.redoable(), 0u);
}

// ---------------------------------------------------------------- random play

class RandomPlay {
public:
    RandomPlay(SavedGame& game, unsigned seed) : g(game), rng(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    int openCell() {
        for (;;) {
            const int k = below(81);
            if (g.cells[k].open()) return k;
        }
    }

    // One of the player's moves, or an undo or redo; what happened, for traces.
    std::string step() {
        const int k = openCell(), d = 1 + below(9);
        const Cell& c = g.cells[k];
        switch (below(14)) {
            case 0:
            case 1:
            case 2: return play(digit(g, k, d), "digit");
            case 3:
            case 4:
            case 5: return play(moves::addMark(g, k, d), "mark");
            case 6: return play(moves::eraseDigit(g, k), "erase");
            case 7: return play(c.markCount ? moves::removeMark(g, k, c.marks[below(c.markCount)]) : Move(), "unmark");
            case 8: return below(4) == 0 ? play(moves::fillMarks(g), "fill") : play(Move(), "no-op");
            case 9: return below(8) == 0 ? play(moves::clear(g), "clear") : play(Move(), "no-op");
            case 10: return play(moves::eliminate(g, {{k, static_cast<std::uint16_t>(below(512))}}), "eliminate");
            case 11:
            case 12: return moves::undo(g) ? (--at, "undo") : "nothing to undo";
            default: return moves::redo(g) ? (++at, "redo") : "nothing to redo";
        }
    }

    SavedGame& g;
    std::mt19937 rng;
    std::vector<Cells> states;  // the board after each move of the history, the start first
    std::size_t at = 0;         // the state the board is in

private:
    std::string play(const Move& m, const char* what) {
        if (!moves::play(g, m)) return std::string("nothing to ") + what;
        states.resize(at + 1);
        states.push_back(g.cells);
        ++at;
        return what;
    }
};

TEST(GameMoves, RandomPlayOnShippedPuzzlesUndoesToTheStartAndRedoesToTheEnd) {
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        const PuzzleLibrary library(difficulty);
        ASSERT_GT(library.count(), 10u) << difficulty;
        for (int index : {0, 7}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << ", puzzle " << index);
            const std::unique_ptr<Puzzle> puzzle(library.read(index));
            SavedGame g;
            for (int k = 0; k < 81; ++k) g.cells[k].given = static_cast<std::uint8_t>(puzzle->cells[k]);
            RandomPlay p(g, static_cast<unsigned>(difficulty * 100 + index));
            p.states.push_back(g.cells);
            for (int i = 0; i < 400; ++i) {
                const std::string what = p.step();
                ASSERT_EQ(g.history.done, p.at) << i << ": " << what;
                ASSERT_EQ(g.history.moves.size() + 1, p.states.size()) << i << ": " << what;
                ASSERT_EQ(g.cells, p.states[p.at]) << i << ": " << what;
                ASSERT_EQ(checkSavedGame(g), GameProblem::None) << i << ": " << what;
            }
            while (moves::undo(g)) {
            }
            EXPECT_EQ(g.cells, p.states.front());
            EXPECT_EQ(g.history.undoable(), 0u);
            while (moves::redo(g)) {
            }
            EXPECT_EQ(g.cells, p.states.back());
            EXPECT_EQ(g.history.redoable(), 0u);
            // Each move holds each cell once, and only cells it changed.
            for (const Move& m : g.history.moves) {
                std::bitset<81> seen;
                for (const CellChange& c : m.changes) {
                    EXPECT_FALSE(seen[c.cell]);
                    EXPECT_NE(c.before, c.after);
                    seen[c.cell] = true;
                }
            }
        }
    }
}

}  // namespace
