// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of the play screen's right-hand column as a table: where each
// stands, its pictures, and the key press it stands for. The digit pad, its
// erase button, the pencil-mode toggle and the small buttons (Undo, Redo,
// Marks, Hint, Pause) act as their keys do; the four game buttons have
// actions of their own. The table runs in the order the column is read, top
// to bottom and left to right, which is the focus order too.
#pragma once

#include <array>

#include "core/geometry.h"
#include "core/input_event.h"

class SudokuRules;

enum PlayControlIndex : int {
    kPadFirst = 0,  // the digit 1; the digit d is kPadFirst + d - 1
    kPadErase = 9,
    kPencilToggle,
    kUndoControl,
    kRedoControl,
    kMarksControl,
    kHintControl,
    kPauseControl,
    kNewPuzzleControl,
    kClearControl,
    kChangeDifficultyControl,
    kMainMenuControl,
    kPlayControlCount
};

struct PlayControl {
    const char* stem;  // the pictures' path stem (see button_pictures.h)
    Rect at;           // the pictures' place and size
    int key;           // the key it stands for; 0 for a game button
    unsigned mods;     // with these modifiers (Mod bits)
};

// The whole column, indexed by PlayControlIndex.
const std::array<PlayControl, kPlayControlCount>& playControls();

// The lit look of the pencil toggle while the pencil mode is on.
constexpr const char* kPencilOnStem = ".i/game/pencil_on";
// The check on a pad key whose digit is complete, and where it sits on the key.
constexpr const char* kPadCheckPath = ".i/game/pad_check.png";
Point padCheckPosition(int digit);

// The time and difficulty box at the column's head, and the widest the
// difficulty's name may be drawn in it.
constexpr int kInfoBoxX = 696, kInfoBoxY = 48;
constexpr int kInfoTextWidth = 256;

// The key press `control` stands for; a game button's is no key at all.
InputEvent controlKey(const PlayControl& control);

// For each digit 1..9 (at index digit - 1): it stands on the board nine times.
std::array<bool, 9> completedDigits(const SudokuRules& board);
