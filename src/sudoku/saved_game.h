// A game in progress as plain values, free of sprites, so that it can be
// kept per player, written to a file and put back on a board. Cells are in
// reading order: cell k is row k / 9, column k % 9 (the board's slots are
// column-major; slotOfFileCell converts).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One undo entry of the board's history.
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

    bool operator==(const SavedUndo& o) const;
    bool operator!=(const SavedUndo& o) const { return !(*this == o); }
};

struct SavedCell {
    static constexpr int kMaxMarks = 9;

    std::uint8_t given = 0;  // the puzzle's digit, 0 = none
    std::uint8_t digit = 0;  // the player's digit, 0 = none (always 0 on a given cell)
    std::uint8_t markCount = 0;
    std::array<std::uint8_t, kMaxMarks> marks{};  // in the order typed

    bool operator==(const SavedCell& o) const;
    bool operator!=(const SavedCell& o) const { return !(*this == o); }
};

// A change that undo took back and redo can make again.
struct SavedRedo {
    enum Kind : std::uint8_t { SetDigit = 1, AddMark = 2, EraseDigit = 3, EraseMark = 4 };

    std::uint8_t kind = SetDigit;
    std::uint8_t cell = 0;
    std::uint8_t digit = 0;  // SetDigit, AddMark: the digit
    bool joined = false;     // redone together with the step redone before it

    bool operator==(const SavedRedo& o) const;
    bool operator!=(const SavedRedo& o) const { return !(*this == o); }
};

struct SavedGame {
    static constexpr int kCells = 81;
    static constexpr int kNoCursor = -1;
    static constexpr std::uint32_t kMaxPlayTime = 2147483647u;
    // A longer history keeps only its newest entries when written; the same
    // bound holds for the steps to redo (the nearest are kept).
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
    std::array<SavedCell, kCells> cells{};
    std::vector<SavedUndo> undo;  // oldest first
    std::vector<SavedRedo> redo;  // what undo took back, the next to redo last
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
    Contradiction,  // a digit or mark on a given, a digit with marks, a repeated mark, undo or redo
                    // on a given, candidates ruled out on a given
    Solved,         // every cell filled without a repeat: a solved game is never kept
};

// Checks everything a game can be checked for without its puzzle library.
GameProblem checkSavedGame(const SavedGame& game);

// The givens are exactly those of puzzle `puzzleIndex` of its difficulty's
// library (read from the working folder's "data/").
bool matchesLibrary(const SavedGame& game);
