// SPDX-License-Identifier: GPL-3.0-or-later
// The history as game files of versions 1 and 2 hold it: undo entries that
// each describe how to take one change back, and the steps undo took back,
// to make again. Read only, and turned into moves at once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sudoku/saved_game.h"

// One undo entry.
struct SavedUndo {
    enum Kind : std::uint8_t { SetDigit = 1, AddMark = 2, EraseDigit = 3, EraseMark = 4 };
    static constexpr int kMaxMarks = 9;

    std::uint8_t kind = SetDigit;
    std::uint8_t cell = 0;
    // SetDigit and AddMark: the digit the cell had before (0 = none);
    // EraseDigit: the erased digit; EraseMark: the erased mark.
    std::uint8_t value = 0;
    // SetDigit only: the marks the digit removed, in their order.
    std::uint8_t markCount = 0;
    std::array<std::uint8_t, kMaxMarks> marks{};
    bool joined = false;  // undone together with the entry before it, as one step
};

// A change that undo took back and redo can make again.
struct SavedRedo {
    enum Kind : std::uint8_t { SetDigit = 1, AddMark = 2, EraseDigit = 3, EraseMark = 4 };

    std::uint8_t kind = SetDigit;
    std::uint8_t cell = 0;
    std::uint8_t digit = 0;  // SetDigit, AddMark: the digit
    bool joined = false;     // redone together with the step redone before it
};

struct LegacyHistory {
    std::vector<SavedUndo> undo;  // oldest first
    std::vector<SavedRedo> redo;  // the next to redo last
};

// What makes the entries unusable on the game's cells, if anything.
GameProblem checkLegacyHistory(const LegacyHistory& legacy, const SavedGame& game);

// The moves the entries stand for on the game's cells: each undo entry (with
// those joined to it) is taken back on a copy of the cells, newest first, the
// way the entry itself took it back, and becomes a move from the cells before
// to the cells after; the steps to redo are made forward the same way. Steps
// that change nothing are left out.
History historyOf(const LegacyHistory& legacy, const SavedGame& game);
