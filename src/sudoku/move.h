// SPDX-License-Identifier: GPL-3.0-or-later
// A move of the game as the history keeps it: every cell it changed, as it
// was before and as it is after. Undo puts the cells back as they were
// before, redo as they were after, so a move that clears a digit's marks
// from its peers brings them back when it is undone. One move is one step of
// the player's: a digit, a mark, the marks filled in at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sudoku/cell.h"

struct CellChange {
    std::uint8_t cell = 0;  // reading order: row cell / 9, column cell % 9
    Cell before;
    Cell after;

    bool operator==(const CellChange& o) const { return cell == o.cell && before == o.before && after == o.after; }
};

struct Move {
    std::vector<CellChange> changes;  // each cell at most once, in the order first touched

    bool empty() const { return changes.empty(); }
    bool operator==(const Move& o) const { return changes == o.changes; }
    bool operator!=(const Move& o) const { return !(*this == o); }
};

// The moves of a game, oldest first; those from `done` on were undone and
// can be redone. A new move forgets them.
struct History {
    std::vector<Move> moves;
    std::size_t done = 0;

    bool canUndo() const { return done > 0; }
    bool canRedo() const { return done < moves.size(); }
    std::size_t undoable() const { return done; }
    std::size_t redoable() const { return moves.size() - done; }
    // Forgets what could be redone and appends the move as the newest done.
    void record(Move move);
    void clear() { moves.clear(), done = 0; }

    bool operator==(const History& o) const { return moves == o.moves && done == o.done; }
    bool operator!=(const History& o) const { return !(*this == o); }
};
