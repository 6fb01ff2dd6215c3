// SPDX-License-Identifier: GPL-3.0-or-later
// The moves a player makes on a game, worked out from the board as it is and
// applied through one function that records them in the game's history.
// Each builder returns the move it would make (empty when nothing would
// change) without touching the game; `play` applies and records it.
#pragma once

#include <vector>

#include "sudoku/grader.h"
#include "sudoku/saved_game.h"

namespace moves {

// Digit d (1..9) in an open cell: its marks go, and when the digit repeats
// nothing among its peers, their marks of d go too.
Move setDigit(const SavedGame& game, int cell, int d);
// Erases the player's digit.
Move eraseDigit(const SavedGame& game, int cell);
// Mark d added to an open cell (its digit, if any, erased); nothing when
// the cell has the mark already.
Move addMark(const SavedGame& game, int cell, int d);
// Mark d taken out.
Move removeMark(const SavedGame& game, int cell, int d);
// Mark d taken out when the cell has it, else added as addMark does.
Move toggleMark(const SavedGame& game, int cell, int d);
// Every mark of the cell taken out.
Move clearMarks(const SavedGame& game, int cell);
// Every open cell without a digit gets each digit no peer shows.
Move fillMarks(const SavedGame& game);
// The given marks (bit d - 1 for digit d) added to open cells without a
// digit, in digit order after the marks they have.
Move addMarks(const SavedGame& game, const std::vector<sudoku::Elimination>& marks);
// Every digit and mark the player entered goes.
Move clear(const SavedGame& game);
// The marks a hint's eliminations take out of the cells that have them.
Move eliminate(const SavedGame& game, const std::vector<sudoku::Elimination>& eliminations);

// Takes a hint's eliminations out of the board for good: out of the cells
// that have those marks, and out of every cell the history would put back,
// so that neither undo nor redo brings one of them back. Moves left with
// nothing to change go from the history.
void ruleOut(SavedGame& game, const std::vector<sudoku::Elimination>& eliminations);

// Puts the move's cells as they are after it.
void apply(SavedGame& game, const Move& move);
// Puts the move's cells back as they were before it.
void revert(SavedGame& game, const Move& move);
// Applies the move and records it as the newest in the history, forgetting
// what could be redone; false (and nothing recorded) for an empty move.
bool play(SavedGame& game, Move move);
// Reverts the newest done move; false when there is none.
bool undo(SavedGame& game);
// Applies the next undone move again; false when there is none.
bool redo(SavedGame& game);

}  // namespace moves
