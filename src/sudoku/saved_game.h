// SPDX-License-Identifier: GPL-3.0-or-later
// A game as plain values: the board (givens, the player's digits and marks,
// the cursor, what hints ruled out) and its history of moves. The rules
// change it, the board's pictures show it, the hints and the grader read it,
// and each player's game in progress is kept as one. Cells are in reading
// order: cell k is row k / 9, column k % 9.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "sudoku/cell.h"
#include "sudoku/move.h"

struct SavedGame {
    static constexpr int kCells = 81;
    static constexpr int kNoCursor = -1;
    static constexpr std::uint32_t kMaxPlayTime = 2147483647u;
    // A longer history keeps only its newest moves when written; the same
    // bound holds for the moves to redo (the nearest are kept).
    static constexpr std::uint32_t kMaxUndo = 100000;
    // Each hint adds a minute to the time, which stops at kMaxPlayTime: a
    // game cannot have counted more hints than that time holds minutes.
    static constexpr std::uint32_t kMaxHints = kMaxPlayTime / 60000;
    static constexpr std::uint16_t kAllCandidates = 0x1FF;  // bits of digits 1..9

    std::int32_t difficulty = 0;   // the library it was dealt from, 0..3
    std::int32_t puzzleIndex = 0;  // its puzzle in that library
    std::uint32_t playTime = 0;    // ms played
    std::int32_t cursor = kNoCursor;  // the cursor's cell, or kNoCursor
    bool pencilCursor = false;        // only with a cursor
    Cells cells{};
    History history;
    std::uint32_t hintsUsed = 0;  // hints asked for in this game
    // Candidates the hints took away beyond what the digits rule out, per
    // cell (bit d - 1 for digit d), so the next hint does not repeat a step.
    std::array<std::uint16_t, kCells> ruledOut{};

    bool operator==(const SavedGame& o) const;
    bool operator!=(const SavedGame& o) const { return !(*this == o); }
};

// What makes a saved game unusable, if anything.
enum class GameProblem {
    None,
    OutOfRange,     // a field outside the values the game writes
    Contradiction,  // a digit or mark on a given, a digit with marks, a repeated mark, a move
                    // that changes a given or a cell twice, candidates ruled out on a given
    Solved,         // every cell filled without a repeat: a solved game is never kept
};

// Marks 1..9, each at most once; the count itself is checked by the caller.
GameProblem checkMarks(const std::uint8_t* marks, int count);

// The cells whose digit repeats in their row, column or box.
std::bitset<SavedGame::kCells> conflicts(const Cells& cells);
// Every cell shows a digit and none repeats.
bool isSolved(const Cells& cells);
// The player entered a digit or a mark in some cell.
bool hasEntries(const Cells& cells);

// Checks everything a game can be checked for without its puzzle library.
GameProblem checkSavedGame(const SavedGame& game);

// The givens are exactly those of puzzle `puzzleIndex` of its difficulty's
// library (read from the working folder's "data/").
bool matchesLibrary(const SavedGame& game);
