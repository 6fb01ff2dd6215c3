// SPDX-License-Identifier: GPL-3.0-or-later
// The undo entries and redo steps of older game files, checked and turned
// into moves.
#include "sudoku/legacy_history.h"

#include <algorithm>

#include "sudoku/game_moves.h"

namespace {

bool isDigit(int v) { return v >= 1 && v <= 9; }

GameProblem checkUndo(const SavedUndo& u, const SavedGame& game) {
    if (u.cell >= SavedGame::kCells || u.markCount > SavedUndo::kMaxMarks) return GameProblem::OutOfRange;
    switch (u.kind) {
        case SavedUndo::SetDigit:
        case SavedUndo::AddMark:
            if (u.value > 9) return GameProblem::OutOfRange;
            break;
        case SavedUndo::EraseDigit:
        case SavedUndo::EraseMark:
            if (!isDigit(u.value)) return GameProblem::OutOfRange;
            break;
        default:
            return GameProblem::OutOfRange;
    }
    if (u.kind != SavedUndo::SetDigit && u.markCount > 0) return GameProblem::OutOfRange;
    const GameProblem marks = checkMarks(u.marks.data(), u.markCount);
    if (marks != GameProblem::None) return marks;
    // Undoing an entry rewrites its cell: on a given cell that would change the puzzle.
    if (game.cells[u.cell].given > 0) return GameProblem::Contradiction;
    return GameProblem::None;
}

GameProblem checkRedo(const SavedRedo& r, const SavedGame& game) {
    if (r.cell >= SavedGame::kCells) return GameProblem::OutOfRange;
    switch (r.kind) {
        case SavedRedo::SetDigit:
        case SavedRedo::AddMark:
            if (!isDigit(r.digit)) return GameProblem::OutOfRange;
            break;
        case SavedRedo::EraseDigit:
        case SavedRedo::EraseMark:
            // They take what the cell holds then: no digit of their own.
            if (r.digit != 0) return GameProblem::OutOfRange;
            break;
        default:
            return GameProblem::OutOfRange;
    }
    if (game.cells[r.cell].given > 0) return GameProblem::Contradiction;
    return GameProblem::None;
}

// The cell operations the entries were made of and took themselves back with.
void setDigitIn(Cell& c, int d) {
    c.digit = static_cast<std::uint8_t>(d);
    c.removeAllMarks();
}

// Older games kept the marks in the order typed and took back the last of
// them: the entries are replayed on that order, put in rising order after.
void addMarkIn(Cell& c, int d) {
    c.digit = 0;
    if (c.hasMark(d) || c.markCount >= Cell::kMaxMarks) return;
    c.marks[c.markCount++] = static_cast<std::uint8_t>(d);
}

void removeLastMark(Cell& c) {
    if (c.markCount > 0) c.removeMark(c.marks[c.markCount - 1]);
}

// The move of one cell of `now` changed by `change`.
template <class Change>
Move cellMove(const SavedGame& now, int cell, Change change) {
    if (now.cells[cell].given > 0) return Move();
    CellChange c{static_cast<std::uint8_t>(cell), now.cells[cell], now.cells[cell]};
    change(c.after);
    Move move;
    if (c.after != c.before) move.changes.push_back(c);
    return move;
}

// Takes one entry back the way it did: an added mark took the cell's last
// mark with it, whichever that was by then.
void takeBack(const SavedUndo& u, Cell& c) {
    switch (u.kind) {
        case SavedUndo::SetDigit:
            c.digit = 0;
            if (u.value > 0) setDigitIn(c, u.value);
            for (int k = 0; k < u.markCount; ++k) addMarkIn(c, u.marks[k]);
            break;
        case SavedUndo::AddMark:
            removeLastMark(c);
            if (u.value > 0) setDigitIn(c, u.value);
            break;
        case SavedUndo::EraseDigit:
            setDigitIn(c, u.value);
            break;
        case SavedUndo::EraseMark:
            addMarkIn(c, u.value);
            break;
    }
}

// The move a redo step makes on the cells now.
Move redoMove(const SavedRedo& r, const SavedGame& now) {
    switch (r.kind) {
        case SavedRedo::SetDigit: return moves::setDigit(now, r.cell, r.digit);
        case SavedRedo::AddMark: return cellMove(now, r.cell, [&r](Cell& c) { addMarkIn(c, r.digit); });
        case SavedRedo::EraseDigit: return moves::eraseDigit(now, r.cell);
        case SavedRedo::EraseMark: return cellMove(now, r.cell, removeLastMark);
    }
    return Move();
}

// The cells of `from` that differ in `to`, as one move (cells in order).
Move difference(const Cells& from, const Cells& to) {
    Move move;
    for (int cell = 0; cell < SavedGame::kCells; ++cell)
        if (from[cell] != to[cell]) move.changes.push_back({static_cast<std::uint8_t>(cell), from[cell], to[cell]});
    return move;
}

std::vector<Move> undoMoves(const std::vector<SavedUndo>& undo, SavedGame& scratch) {
    std::vector<Move> taken;  // newest first
    for (std::size_t end = undo.size(); end > 0;) {
        const Cells after = scratch.cells;
        // An entry and every entry joined to it, back to the one that starts the group.
        do {
            const SavedUndo& u = undo[--end];
            takeBack(u, scratch.cells[u.cell]);
            if (!u.joined) break;
        } while (end > 0);
        Move move = difference(scratch.cells, after);
        if (!move.empty()) taken.push_back(std::move(move));
    }
    std::reverse(taken.begin(), taken.end());
    return taken;
}

std::vector<Move> redoMoves(const std::vector<SavedRedo>& redo, SavedGame scratch) {
    std::vector<Move> made;
    for (std::size_t next = redo.size(); next > 0;) {
        const Cells before = scratch.cells;
        // The next step, then those that were redone together with it.
        do {
            moves::apply(scratch, redoMove(redo[--next], scratch));
        } while (next > 0 && redo[next - 1].joined);
        Move move = difference(before, scratch.cells);
        if (!move.empty()) made.push_back(std::move(move));
    }
    return made;
}

}  // namespace

GameProblem checkLegacyHistory(const LegacyHistory& legacy, const SavedGame& game) {
    if (legacy.undo.size() > SavedGame::kMaxUndo || legacy.redo.size() > SavedGame::kMaxUndo)
        return GameProblem::OutOfRange;
    GameProblem worst = GameProblem::None;
    auto note = [&worst](GameProblem p) {
        if (p == GameProblem::OutOfRange || (p != GameProblem::None && worst == GameProblem::None)) worst = p;
    };
    for (const SavedUndo& u : legacy.undo) note(checkUndo(u, game));
    for (const SavedRedo& r : legacy.redo) note(checkRedo(r, game));
    return worst;
}

History historyOf(const LegacyHistory& legacy, const SavedGame& game) {
    SavedGame scratch;
    scratch.cells = game.cells;
    History h;
    h.moves = undoMoves(legacy.undo, scratch);
    h.done = h.moves.size();
    scratch.cells = game.cells;
    for (Move& m : redoMoves(legacy.redo, scratch)) h.moves.push_back(std::move(m));
    return h;
}
