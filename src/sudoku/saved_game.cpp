// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a game as plain values.
#include "sudoku/saved_game.h"

#include <memory>

#include "playerdata/difficulty.h"
#include "sudoku/grid.h"
#include "sudoku/puzzle_library.h"

namespace {

// The range tests come first, so checkMarks is never given a count above kMaxMarks to walk through
// the array with.
GameProblem checkCell(const Cell& c) {
    if (c.given > 9 || c.digit > 9 || c.markCount > Cell::kMaxMarks) return GameProblem::OutOfRange;
    const GameProblem marks = checkMarks(c.marks.data(), c.markCount);
    if (marks != GameProblem::None) return marks;
    // The board never holds a digit and marks in one cell, nor either on a given.
    if (c.given > 0 && (c.digit > 0 || c.markCount > 0)) return GameProblem::Contradiction;
    if (c.digit > 0 && c.markCount > 0) return GameProblem::Contradiction;
    return GameProblem::None;
}

// A move changes open cells, each once, into cells the board can hold.
GameProblem checkMove(const Move& move, const SavedGame& game) {
    if (move.changes.empty() || move.changes.size() > SavedGame::kCells) return GameProblem::OutOfRange;
    std::bitset<SavedGame::kCells> seen;
    // A contradiction is remembered instead of returned, so an out-of-range value in a later
    // change of the same move is still the one reported.
    GameProblem worst = GameProblem::None;
    for (const CellChange& c : move.changes) {
        // This has to pass before c.cell indexes the cells and the bitset below.
        if (c.cell >= SavedGame::kCells) return GameProblem::OutOfRange;
        for (const Cell* side : {&c.before, &c.after}) {
            const GameProblem p = checkCell(*side);
            if (p == GameProblem::OutOfRange) return p;
            if (p != GameProblem::None || side->given > 0) worst = GameProblem::Contradiction;
        }
        if (game.cells[c.cell].given > 0 || seen[c.cell]) worst = GameProblem::Contradiction;
        seen[c.cell] = true;
    }
    return worst;
}

// Hints rule out candidates of open cells only.
GameProblem checkRuledOut(std::uint16_t bits, const Cell& c) {
    // Only bits 0 to 8 stand for digits, so 0x200 is refused here while 0x1FF, all nine
    // candidates, passes.
    if (bits & ~SavedGame::kAllCandidates) return GameProblem::OutOfRange;
    if (bits != 0 && c.given > 0) return GameProblem::Contradiction;
    return GameProblem::None;
}

int shownDigit(const SavedGame& game, int row, int column) {
    return game.cells[row * 9 + column].shown();
}

// Each round of the outer loop checks one row, one column and one box together. Digits are used as
// shift counts, which holds because checkSavedGame calls this only after every cell has passed
// checkCell.
bool isSolvedGrid(const SavedGame& game) {
    for (int unit = 0; unit < 9; ++unit) {
        unsigned rowSeen = 0, columnSeen = 0, boxSeen = 0;
        for (int i = 0; i < 9; ++i) {
            const int r = shownDigit(game, unit, i);
            const int c = shownDigit(game, i, unit);
            // Boxes are numbered in reading order, and so are the cells in them: unit 5 with i = 7
            // gives row 3 + 2 = 5 and column 6 + 1 = 7.
            const int b = shownDigit(game, unit / 3 * 3 + i / 3, unit % 3 * 3 + i % 3);
            if (r == 0 || c == 0 || b == 0) return false;
            rowSeen |= 1u << r;
            columnSeen |= 1u << c;
            boxSeen |= 1u << b;
        }
        // 0x3FE has bits 1 to 9 set. Nine digits from 1 to 9 reach it only when none repeats,
        // since a repeat leaves another digit's bit clear.
        if (rowSeen != 0x3FEu || columnSeen != 0x3FEu || boxSeen != 0x3FEu) return false;
    }
    return true;
}

}  // namespace

// Bit d of `seen` records digit d. The range test stands before the shift, so the shift count
// stays within 1 to 9, and a count of 0 passes.
GameProblem checkMarks(const std::uint8_t* marks, int count) {
    unsigned seen = 0;
    for (int k = 0; k < count; ++k) {
        if (marks[k] < 1 || marks[k] > 9) return GameProblem::OutOfRange;
        if (seen & (1u << marks[k])) return GameProblem::Contradiction;
        seen |= 1u << marks[k];
    }
    return GameProblem::None;
}

// Compares every field of SavedGame, the undone moves in the history included. A new field must be
// added here too, or games that differ only in it would count as equal.
bool SavedGame::operator==(const SavedGame& o) const {
    return difficulty == o.difficulty && puzzleIndex == o.puzzleIndex && playTime == o.playTime &&
           cursor == o.cursor && pencilCursor == o.pencilCursor && cells == o.cells && history == o.history &&
           hintsUsed == o.hintsUsed && ruledOut == o.ruledOut;
}

std::bitset<SavedGame::kCells> conflicts(const Cells& cells) {
    std::bitset<SavedGame::kCells> repeated;
    const sudoku::Tables& t = sudoku::tables();
    for (int a = 0; a < SavedGame::kCells; ++a) {
        const int d = cells[a].shown();
        // Empty cells all show 0 and would otherwise count as repeats of each other.
        if (d == 0) continue;
        for (int peer : t.peers[a])
            if (cells[peer].shown() == d) repeated[a] = true;
    }
    return repeated;
}

bool isSolved(const Cells& cells) {
    for (const Cell& c : cells)
        if (c.shown() == 0) return false;
    // conflicts skips empty cells, so an empty board has none; only the loop above makes an
    // unfilled board fail.
    return conflicts(cells).none();
}

bool hasEntries(const Cells& cells) {
    for (const Cell& c : cells)
        if (c.open() && (c.digit > 0 || c.markCount > 0)) return true;
    return false;
}

GameProblem checkSavedGame(const SavedGame& game) {
    // puzzleIndex has only its lower bound tested here, because the upper one depends on the
    // library; matchesLibrary tests that.
    if (game.difficulty < 0 || game.difficulty >= kDifficultyCount || game.puzzleIndex < 0 ||
        game.playTime > SavedGame::kMaxPlayTime || game.history.done > game.history.moves.size() ||
        game.history.undoable() > SavedGame::kMaxUndo || game.history.redoable() > SavedGame::kMaxUndo || game.hintsUsed > SavedGame::kMaxHints ||
        game.cursor < SavedGame::kNoCursor || game.cursor >= SavedGame::kCells ||
        (game.pencilCursor && game.cursor == SavedGame::kNoCursor))
        return GameProblem::OutOfRange;
    // Range problems are reported before contradictions wherever they are.
    GameProblem worst = GameProblem::None;
    // OutOfRange replaces whatever was noted before, while a contradiction is kept only if nothing
    // was noted yet.
    auto note = [&worst](GameProblem p) {
        if (p == GameProblem::OutOfRange || (p != GameProblem::None && worst == GameProblem::None)) worst = p;
    };
    for (const Cell& c : game.cells) note(checkCell(c));
    for (const Move& m : game.history.moves) note(checkMove(m, game));
    for (int k = 0; k < SavedGame::kCells; ++k) note(checkRuledOut(game.ruledOut[k], game.cells[k]));
    if (worst != GameProblem::None) return worst;
    return isSolvedGrid(game) ? GameProblem::Solved : GameProblem::None;
}

bool matchesLibrary(const SavedGame& game) {
    const PuzzleLibrary library(game.difficulty);
    // The cast turns a negative index into a huge one, -1 into 4294967295, so a single comparison
    // refuses both ends.
    if (static_cast<std::uint32_t>(game.puzzleIndex) >= library.count()) return false;
    const std::unique_ptr<Puzzle> puzzle(library.read(game.puzzleIndex));
    for (int k = 0; k < SavedGame::kCells; ++k) {
        if (puzzle->cells[k] != game.cells[k].given) return false;
    }
    return true;
}
