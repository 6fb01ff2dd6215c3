// SPDX-License-Identifier: GPL-3.0-or-later
// SudokuRules: the rules of one game on the board.
//
// Sections: puzzle and game | input | moves | hints
#include "sudoku/sudoku_rules.h"

#include <memory>
#include <utility>

#include "sudoku/game_moves.h"
#include "sudoku/solver.h"

// ---- puzzle and game ------------------------------------------------------------

SudokuRules::SudokuRules(int difficulty)
    : difficulty_(difficulty), library(difficulty), game_(std::make_shared<SavedGame>()) {
    game_->difficulty = difficulty;
}

void SudokuRules::dealPuzzle(std::uint32_t index) {
    const std::unique_ptr<Puzzle> puzzle(library.read(static_cast<std::int32_t>(index)));
    newGame(*puzzle);
}

void SudokuRules::loadPuzzle(const Puzzle& puzzle) { newGame(puzzle); }

// Builds a new SavedGame instead of resetting the current one, so anyone still sharing the earlier
// game keeps it as it was.
void SudokuRules::newGame(const Puzzle& puzzle) {
    auto fresh = std::make_shared<SavedGame>();
    fresh->difficulty = difficulty_;
    fresh->puzzleIndex = puzzle.index;
    for (int k = 0; k < SavedGame::kCells; ++k) fresh->cells[k].given = static_cast<std::uint8_t>(puzzle.cells[k]);
    play(std::move(fresh));
    // Set after play(), which clears the flag for every game it takes.
    freshPuzzle_ = true;
}

// The cached solution belongs to the previous givens, so it is dropped here. A game that arrives
// with a cursor counts as a placement, so that its frame shows.
void SudokuRules::play(std::shared_ptr<SavedGame> game) {
    game_ = std::move(game);
    freshPuzzle_ = false;
    solutionKnown = false;
    ++games_;
    ++revision_;
    if (game_->cursor != SavedGame::kNoCursor) ++cursorPlacements_;
}

// ---- input ------------------------------------------------------------------------

void SudokuRules::putCursor(int cell, bool pencil) {
    game_->cursor = cell;
    game_->pencilCursor = pencil;
    ++cursorPlacements_;
}

// A click on a given returns true as well: the cell was hit, though the cursor stays where it was.
bool SudokuRules::select(int cell, bool pencil) {
    if (cell < 0 || cell >= SavedGame::kCells) return false;
    if (game_->cells[cell].open()) putCursor(cell, pencil);
    return true;
}

bool SudokuRules::handleKey(const InputEvent& event) {
    return event.kind == EventKind::KeyDown && boardKey(event.key, event.mods);
}

bool SudokuRules::boardKey(int key, unsigned mods) {
    const bool arrow = key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
    if (cursor() == SavedGame::kNoCursor) {
        // Without a mouse the first arrow puts the cursor on the top-left cell.
        if (arrow) putCursor(0, false);
        return arrow;
    }
    // Maps the keypad digits onto the character codes, so Keypad7 becomes '7'. Keypad0 is left out
    // because it erases, in the switch below.
    if (key > Key::Keypad0 && key <= Key::Keypad9) key = '0' + key - Key::Keypad0;
    if (key >= '1' && key <= '9') {
        // Ctrl or Shift with a digit marks it in digit mode too; Shift, as
        // the keypads and the layouts that need it for digits give no Ctrl.
        enterDigit(key - '0', pencilCursor() || (mods & (Mod::Ctrl | Mod::Shift)) != 0);
        return true;
    }
    switch (key) {
        case '0':
        case Key::Keypad0:
        case Key::Backspace:
        case Key::Delete:
        case Key::KeypadMinus:
            eraseEntry();
            return true;
        case Key::Space:
            putCursor(cursor(), !pencilCursor());
            return true;
        case Key::Up: moveCursor(0, -1); return true;
        case Key::Down: moveCursor(0, 1); return true;
        case Key::Right: moveCursor(1, 0); return true;
        case Key::Left: moveCursor(-1, 0); return true;
        default: return false;
    }
}

// Needs a cursor on the board, which boardKey has checked. From cell 8 (column 8, row 0) a step
// right gives column 9 and is dropped, while a step down gives cell 17. Unlike select(), this can
// land on a given, so the entry methods test open() themselves.
void SudokuRules::moveCursor(int dx, int dy) {
    const int column = cursor() % 9 + dx;
    const int row = cursor() / 9 + dy;
    // No wrap-around: an arrow pointing off the board does nothing.
    if (column < 0 || column > 8 || row < 0 || row > 8) return;
    putCursor(row * 9 + column, pencilCursor());
}

// ---- moves ------------------------------------------------------------------------------

void SudokuRules::playMove(Move move, int placedAt) {
    // The revision rises even when the move turns out to change nothing. placedAt is the cell
    // whose digit may flash, or -1 for moves that place none.
    ++revision_;
    // A digit typed again over itself changes nothing, yet flashes as it did
    // the first time.
    const bool changed = moves::play(*game_, std::move(move));
    if (!changed && (placedAt < 0 || game_->cells[placedAt].digit == 0)) return;
    // Conflicts are worked out on the board after the move, so a digit that repeats one of its
    // peers is kept but not counted as a placement.
    if (placedAt >= 0 && !conflicts(game_->cells)[placedAt]) {
        ++placements_;
        placedCell_ = placedAt;
    }
}

void SudokuRules::enterDigit(int d, bool mark) {
    const int at = cursor();
    if (!game_->cells[at].open()) return;
    ++cursorTouches_;
    if (mark) {
        playMove(moves::toggleMark(*game_, at, d));
    } else {
        // Passing the cell lets playMove count the placement; the mark branch leaves it out, so
        // marks never flash.
        playMove(moves::setDigit(*game_, at, d), at);
    }
}

void SudokuRules::eraseEntry() {
    const int at = cursor();
    const Cell& c = game_->cells[at];
    if (!c.open()) return;
    ++cursorTouches_;
    if (!pencilCursor()) {
        playMove(moves::eraseDigit(*game_, at));
    } else if (c.markCount > 0) {
        playMove(moves::clearMarks(*game_, at));
    } else {
        // With no marks to clear no move is played, but the revision still rises as it does in
        // playMove.
        ++revision_;
    }
}

void SudokuRules::undo() {
    if (!moves::undo(*game_)) return;
    ++revision_;
    ++cursorTouches_;  // the cursor's frame shows fully again
}

void SudokuRules::redo() {
    if (!game_->history.canRedo()) return;
    // A redone digit flashes as it did when it was first placed.
    const Move& next = game_->history.moves[game_->history.done];
    // `next` is picked by history.done, so it has to be taken before this call replays the move.
    moves::redo(*game_);
    ++revision_;
    ++cursorTouches_;
    for (const CellChange& c : next.changes) {
        // A change from 0 to 5 counts; one that leaves 5 as 5 or ends at 0 does not. If several
        // cells qualify, placedCell_ ends up as the last of them.
        if (c.after.digit > 0 && c.after.digit != c.before.digit && !conflicts(game_->cells)[c.cell]) {
            ++placements_;
            placedCell_ = c.cell;
        }
    }
}

void SudokuRules::fillMarks() { playMove(moves::fillMarks(*game_)); }

void SudokuRules::clear() { playMove(moves::clear(*game_)); }

// The leading :: reaches the free function, which the member of the same name would otherwise
// hide.
bool SudokuRules::hasEntries() const { return ::hasEntries(game_->cells); }

// ---- hints ---------------------------------------------------------------------------

sudoku::Grid SudokuRules::digits() const {
    sudoku::Grid g{};
    for (int k = 0; k < SavedGame::kCells; ++k) g[k] = static_cast<std::uint8_t>(game_->cells[k].shown());
    return g;
}

// Solved from the givens alone, so a wrong entry by the player cannot affect it. The search runs
// on the first call and the result, even an all-zero one, is kept until play() takes another game.
const sudoku::Grid& SudokuRules::solution() const {
    if (!solutionKnown) {
        sudoku::Grid givens{};
        for (int k = 0; k < SavedGame::kCells; ++k) givens[k] = game_->cells[k].given;
        solution_.fill(0);
        if (sudoku::countSolutions(givens, 1, &solution_) == 0) solution_.fill(0);
        solutionKnown = true;
    }
    return solution_;
}

// A negative step.cell means the step only eliminates. If the cell to fill is a given, the whole
// step is dropped, eliminations included.
void SudokuRules::makeStep(const sudoku::Step& step) {
    if (step.cell >= 0) {
        if (!game_->cells[step.cell].open()) return;
        putCursor(step.cell, false);
        playMove(moves::setDigit(*game_, step.cell, step.placed), step.cell);
    }
    // Adds to the digits ruled out earlier: 001 with 100 becomes 101.
    for (const sudoku::Elimination& e : step.eliminations)
        game_->ruledOut[e.cell] = static_cast<std::uint16_t>(game_->ruledOut[e.cell] | e.digits);
    // Taken out for good: neither undo nor redo brings these marks back.
    moves::ruleOut(*game_, step.eliminations);
    // ruleOut does not go through playMove, so the change is counted here. A step that also places
    // a digit therefore raises the revision twice.
    ++revision_;
}

void SudokuRules::addMarks(const std::vector<sudoku::Elimination>& marks) {
    playMove(moves::addMarks(*game_, marks));
}

// An index off the board or a given is ignored before the cursor moves. Otherwise the cursor goes
// to the cell in digit mode, even if that cell holds no digit.
void SudokuRules::eraseDigitAt(int cell) {
    if (cell < 0 || cell >= SavedGame::kCells || !game_->cells[cell].open()) return;
    putCursor(cell, false);
    playMove(moves::eraseDigit(*game_, cell));
}
