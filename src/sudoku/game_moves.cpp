// SPDX-License-Identifier: GPL-3.0-or-later
// The player's moves on a game: how each is worked out, applied, undone and
// redone.
#include "sudoku/game_moves.h"

#include <algorithm>
#include <utility>

#include "sudoku/grid.h"

namespace moves {

namespace {

// Works a move out on a copy of the game's cells: every cell touched keeps
// its state before, and the move holds those whose state differs at the end.
class Builder {
public:
    explicit Builder(const SavedGame& game) : game(game), scratch(game.cells) {}

    // Notes the cell on its first touch only, so a move holds at most one change per cell, and
    // returns the scratch cell for editing. The game itself stays as it was.
    Cell& touch(int cell) {
        if (!touched[cell]) order.push_back(cell);
        touched[cell] = true;
        return scratch[cell];
    }
    const Cells& now() const { return scratch; }

    // Compares against the untouched game, so edits that cancel out or change nothing leave no
    // trace. Entering the digit a cell already holds, with no marks affected, gives an empty move,
    // which play refuses.
    Move take() const {
        Move move;
        for (int cell : order) {
            if (game.cells[cell] == scratch[cell]) continue;
            move.changes.push_back({static_cast<std::uint8_t>(cell), game.cells[cell], scratch[cell]});
        }
        return move;
    }

private:
    const SavedGame& game;
    Cells scratch;
    std::bitset<SavedGame::kCells> touched;
    std::vector<int> order;
};

bool valid(int cell) { return cell >= 0 && cell < SavedGame::kCells; }
bool isDigit(int d) { return d >= 1 && d <= 9; }
bool openCell(const SavedGame& game, int cell) { return valid(cell) && game.cells[cell].open(); }

// A peer of the cell shows digit d.
bool seen(const Cells& cells, int cell, int d) {
    for (int peer : sudoku::tables().peers[cell])
        if (cells[peer].shown() == d) return true;
    return false;
}

void setCells(SavedGame& game, const Move& move, bool after) {
    for (const CellChange& c : move.changes) {
        // A change stores its cell in a byte, which can hold values up to 255, so the index is
        // checked before it reaches the 81 cells.
        if (c.cell < SavedGame::kCells) game.cells[c.cell] = after ? c.after : c.before;
    }
}

}  // namespace

// Conflicts are looked up on the scratch board, after the digit is in place. The digit and the
// marks it removes from peers form one move, so a single undo restores them together.
Move setDigit(const SavedGame& game, int cell, int d) {
    if (!openCell(game, cell) || !isDigit(d)) return Move();
    Builder b(game);
    Cell& c = b.touch(cell);
    c.digit = static_cast<std::uint8_t>(d);
    c.removeAllMarks();
    // A digit that repeats nothing rules d out of its peers for good; one in
    // conflict leaves their marks for the player to sort out.
    if (!conflicts(b.now())[cell]) {
        for (int peer : sudoku::tables().peers[cell])
            if (b.now()[peer].hasMark(d)) b.touch(peer).removeMark(d);
    }
    return b.take();
}

// Marks that setDigit removed, here or in peers, do not come back this way; only undo restores
// them.
Move eraseDigit(const SavedGame& game, int cell) {
    if (!openCell(game, cell)) return Move();
    Builder b(game);
    b.touch(cell).digit = 0;
    return b.take();
}

Move addMark(const SavedGame& game, int cell, int d) {
    // The mark test has to come before the builder, since the code below erases the digit even if
    // the mark is already there.
    if (!openCell(game, cell) || !isDigit(d) || game.cells[cell].hasMark(d)) return Move();
    Builder b(game);
    Cell& c = b.touch(cell);
    c.digit = 0;
    c.addMark(d);
    return b.take();
}

Move removeMark(const SavedGame& game, int cell, int d) {
    if (!openCell(game, cell)) return Move();
    Builder b(game);
    b.touch(cell).removeMark(d);
    return b.take();
}

Move toggleMark(const SavedGame& game, int cell, int d) {
    if (valid(cell) && game.cells[cell].hasMark(d)) return removeMark(game, cell, d);
    return addMark(game, cell, d);
}

Move clearMarks(const SavedGame& game, int cell) {
    if (!openCell(game, cell)) return Move();
    Builder b(game);
    b.touch(cell).removeAllMarks();
    return b.take();
}

// Marks already present stay, even where a peer shows that digit; this only adds.
Move fillMarks(const SavedGame& game) {
    Builder b(game);
    for (int cell = 0; cell < SavedGame::kCells; ++cell) {
        const Cell& c = game.cells[cell];
        if (!c.open() || c.digit > 0) continue;
        for (int d = 1; d <= 9; ++d)
            if (!c.hasMark(d) && !seen(game.cells, cell, d)) b.touch(cell).addMark(d);
    }
    return b.take();
}

// The mask is read bit by bit: digits = 5 (binary 101) adds marks 1 and 3. A cell listed twice
// does no harm, as Cell::addMark ignores a mark it already has.
Move addMarks(const SavedGame& game, const std::vector<sudoku::Elimination>& marks) {
    Builder b(game);
    for (const sudoku::Elimination& m : marks) {
        const Cell& c = game.cells[m.cell];
        if (!c.open() || c.digit > 0) continue;
        for (int d = 1; d <= 9; ++d)
            if ((m.digits & (1u << (d - 1))) && !c.hasMark(d)) b.touch(m.cell).addMark(d);
    }
    return b.take();
}

Move clear(const SavedGame& game) {
    Builder b(game);
    for (int cell = 0; cell < SavedGame::kCells; ++cell) {
        const Cell& c = game.cells[cell];
        if (!c.open() || (c.digit == 0 && c.markCount == 0)) continue;
        Cell& t = b.touch(cell);
        t.digit = 0;
        t.removeAllMarks();
    }
    return b.take();
}

// Tests the scratch cells rather than the game's, so a later entry for the same cell sees what
// earlier entries removed.
Move eliminate(const SavedGame& game, const std::vector<sudoku::Elimination>& eliminations) {
    Builder b(game);
    for (const sudoku::Elimination& e : eliminations) {
        if (!openCell(game, e.cell)) continue;
        for (int d = 1; d <= 9; ++d)
            if ((e.digits & (1u << (d - 1))) && b.now()[e.cell].hasMark(d)) b.touch(e.cell).removeMark(d);
    }
    return b.take();
}

namespace {

void removeMarks(Cell& c, std::uint16_t digits) {
    for (int d = 1; d <= 9; ++d)
        if (digits & (1u << (d - 1))) c.removeMark(d);
}

// The move without what it would do to the ruled-out marks of its cells.
void ruleOutOf(Move& move, const std::array<std::uint16_t, SavedGame::kCells>& gone) {
    // Both sides are stripped so that undo and redo agree with the board. With 4 ruled out, a
    // change from marks 4, 7 to 7 becomes 7 to 7 and is dropped below.
    for (CellChange& c : move.changes) {
        if (c.cell >= SavedGame::kCells) continue;
        removeMarks(c.before, gone[c.cell]);
        removeMarks(c.after, gone[c.cell]);
    }
    move.changes.erase(std::remove_if(move.changes.begin(), move.changes.end(),
                                      [](const CellChange& c) { return c.before == c.after; }),
                       move.changes.end());
}

}  // namespace

// Entries for one cell are merged into one mask first: 4 and 16 give 20, digits 3 and 5. The board
// is changed directly rather than through play, so this step is not recorded and cannot be undone.
void ruleOut(SavedGame& game, const std::vector<sudoku::Elimination>& eliminations) {
    std::array<std::uint16_t, SavedGame::kCells> gone{};
    for (const sudoku::Elimination& e : eliminations)
        if (e.cell >= 0 && e.cell < SavedGame::kCells) gone[e.cell] |= e.digits;
    for (int cell = 0; cell < SavedGame::kCells; ++cell) removeMarks(game.cells[cell], gone[cell]);
    History& h = game.history;
    std::vector<Move> kept;
    std::size_t done = 0;
    for (std::size_t i = 0; i < h.moves.size(); ++i) {
        ruleOutOf(h.moves[i], gone);
        if (h.moves[i].empty()) continue;
        kept.push_back(std::move(h.moves[i]));
        // done counts the applied moves at the front of the list, so it must shrink with each of
        // those dropped. With five moves and done at 3, losing the second leaves four moves and
        // done at 2; losing the fifth leaves done at 3.
        if (i < h.done) ++done;
    }
    h.moves = std::move(kept);
    h.done = done;
}

// Writes whole stored cell states without checking what the cells hold now, so moves have to be
// applied and reverted in history order.
void apply(SavedGame& game, const Move& move) { setCells(game, move, true); }

void revert(SavedGame& game, const Move& move) { setCells(game, move, false); }

bool play(SavedGame& game, Move move) {
    if (move.empty()) return false;
    // Must come before the record call, which is handed the move with std::move and may leave it
    // emptied.
    apply(game, move);
    game.history.record(std::move(move));
    return true;
}

bool undo(SavedGame& game) {
    History& h = game.history;
    if (!h.canUndo()) return false;
    // With done at 3 the newest applied move is moves[2], so done is lowered first and then used
    // as the index. The move stays in the list for redo.
    revert(game, h.moves[--h.done]);
    return true;
}

bool redo(SavedGame& game) {
    History& h = game.history;
    if (!h.canRedo()) return false;
    // The mirror of undo: moves[done] is the next undone move, so the index is used before done is
    // raised.
    apply(game, h.moves[h.done++]);
    return true;
}

}  // namespace moves
