// SPDX-License-Identifier: GPL-3.0-or-later
// A hint for the player: the step the grader would take next from the digits
// on the board, or first of all a digit that contradicts the solution.
#pragma once

#include <string>

#include "sudoku/grader.h"

namespace sudoku {

struct Hint {
    enum class Kind { None, WrongDigit, Step };
    Kind kind = Kind::None;  // None: the board is full, or nothing applies
    int wrongCell = -1;      // WrongDigit: the cell holding it
    Step step;               // Step: the step

    // What the first press says: "hidden single in box 5",
    // "the 7 in row 2, column 4 is wrong".
    std::string text(const Grid& board) const;
};

// board: every digit on the board, givens and the player's; solution: the
// puzzle's; ruledOut: candidates that hints already shown took away.
Hint findHint(const Grid& board, const Grid& solution, const RuledOut& ruledOut);

// "row 3", "column 4", "box 5" for units 0..26 (all counted from 1).
std::string unitName(int unit);
// "row 3, column 4".
std::string cellName(int cell);

}  // namespace sudoku
