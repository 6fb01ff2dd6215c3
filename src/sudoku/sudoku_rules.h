// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one game on the board: the game as plain values (shared with
// the player's kept game, so that every move is kept as it is made), the
// puzzle's library and solution, the cell cursor with its digit and pencil
// modes, and what the hints did. Input arrives as cells and keys; every
// change is a move of game_moves.h. No pictures here: the board's view
// reads the game and the counters below after each change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/input_event.h"
#include "sudoku/grader.h"
#include "sudoku/puzzle_library.h"
#include "sudoku/saved_game.h"

class SudokuRules {
public:
    // A board without a puzzle, on the library of the difficulty (0..3).
    explicit SudokuRules(int difficulty);
    SudokuRules(const SudokuRules&) = delete;
    SudokuRules& operator=(const SudokuRules&) = delete;

    // ---- the puzzle and the game ----
    // A fresh game of puzzle `index` of the board's library.
    void dealPuzzle(std::uint32_t index);
    // A fresh game of the puzzle's givens (its index kept as the game's).
    void loadPuzzle(const Puzzle& puzzle);
    // Puzzles in the board's library.
    std::uint32_t libraryCount() const { return library.count(); }
    // Plays the game (one that passed checkSavedGame) from now on, sharing it.
    void play(std::shared_ptr<SavedGame> game);
    // The game on the board; shared with whoever keeps it.
    const std::shared_ptr<SavedGame>& shared() const { return game_; }
    const SavedGame& game() const { return *game_; }
    // The time played, as the play screen's clock counts it.
    void setPlayTime(std::uint32_t ms) { game_->playTime = ms; }
    // A copy of the game.
    SavedGame capture() const { return *game_; }
    int difficulty() const { return difficulty_; }

    // ---- reading the board ----
    const Cell& cell(int k) const { return game_->cells[k]; }
    const Cell& cellAt(int column, int row) const { return cell(row * 9 + column); }
    // The cursor's cell, or SavedGame::kNoCursor.
    int cursor() const { return game_->cursor; }
    bool pencilCursor() const { return game_->pencilCursor; }
    bool isSolved() const { return ::isSolved(game_->cells); }
    bool hasUndo() const { return game_->history.canUndo(); }
    bool hasRedo() const { return game_->history.canRedo(); }
    std::size_t undoCount() const { return game_->history.undoable(); }

    // ---- input ----
    // A click on a cell (reading order): the cursor goes there unless it is a
    // given, in pencil mode for `pencil`; false for no cell.
    bool select(int cell, bool pencil);
    // The board's keys, true when used: a digit (a mark toggled in pencil
    // mode or with Ctrl or Shift held), erasing (in pencil mode every mark
    // of the cell), Space between the modes, the arrows.
    bool handleKey(const InputEvent& event);
    void undo();
    // Makes the move the last undo took back again.
    void redo();
    // Pencils into every empty cell each digit no peer holds, as one move.
    void fillMarks();
    // Removes everything the player entered, as one move that undo takes
    // back whole; the cursor stays where it is.
    void clear();
    // The player entered a digit or a mark somewhere: there is a game to lose.
    bool hasEntries() const;

    // ---- hints ----
    // The digits on the board, givens and the player's, in reading order.
    sudoku::Grid digits() const;
    // The puzzle's solution (all 0 when it has none).
    const sudoku::Grid& solution() const;
    const sudoku::RuledOut& ruledOut() const { return game_->ruledOut; }
    std::uint32_t hintsUsed() const { return game_->hintsUsed; }
    // Stops at SavedGame::kMaxHints, the most a game file holds.
    void countHint() {
        if (game_->hintsUsed < SavedGame::kMaxHints) ++game_->hintsUsed;
    }
    // Counts every change to the digits and marks, so a hint can tell it is stale.
    std::uint32_t revision() const { return revision_; }
    // Makes a step as the player would: a placement as a move that undo
    // takes back (the cursor goes there); eliminations take those marks out
    // of the cells that have them, for good, and are ruled out from now on.
    void makeStep(const sudoku::Step& step);
    // Erases the player's digit in `cell` as a move (the cursor goes there).
    void eraseDigitAt(int cell);
    // Pencils the given marks into their cells as one move (a hint's drawn
    // candidates the player keeps).
    void addMarks(const std::vector<sudoku::Elimination>& marks);

    // ---- for the board's view ----
    // Counts each time the cursor was put on a cell anew (its frame shows
    // fully again) and each time a key, an undo or a redo used it (its fade
    // starts again).
    std::uint32_t cursorPlacements() const { return cursorPlacements_; }
    std::uint32_t cursorTouches() const { return cursorTouches_; }
    // Counts the digits placed without a repeat (they flash), and the last one's cell.
    std::uint32_t placements() const { return placements_; }
    int placedCell() const { return placedCell_; }
    // Counts the games put on the board; a new one shows its givens fading in.
    std::uint32_t games() const { return games_; }
    bool freshPuzzle() const { return freshPuzzle_; }

private:
    void newGame(const Puzzle& puzzle);
    void putCursor(int cell, bool pencil);
    void moveCursor(int dx, int dy);
    bool boardKey(int key, unsigned mods);
    // Digit d in the cursor's cell, or as a mark toggled there.
    void enterDigit(int d, bool mark);
    void eraseEntry();
    // Plays the move; a digit it placed without a repeat flashes.
    void playMove(Move move, int placedAt = -1);

    int difficulty_;
    PuzzleLibrary library;
    std::shared_ptr<SavedGame> game_;
    std::uint32_t revision_ = 0;
    std::uint32_t cursorPlacements_ = 0;
    std::uint32_t cursorTouches_ = 0;
    std::uint32_t placements_ = 0;
    int placedCell_ = -1;
    std::uint32_t games_ = 0;
    bool freshPuzzle_ = false;
    mutable bool solutionKnown = false;
    mutable sudoku::Grid solution_{};
};
