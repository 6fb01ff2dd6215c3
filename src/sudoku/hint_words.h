// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences a hint says press by press, made from the step's own units,
// cells and digits: where to look, why the step holds, what follows, and
// what was done. One pair of sentence builders per technique, in a table.
// Each sentence is translated whole (core/translate.h), its places and
// digits filled into the translation's placeholders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sudoku/hint.h"

namespace sudoku {

// The first press: "Look at row 1: one cell can hold a 2."
std::string hintWhere(const Hint& hint, const Grid& board);
// The second press: "The other empty cells of row 1 each see a 2 in their
// column or box, so only row 1, column 5 can hold it."
std::string hintWhy(const Step& step, const Grid& board);
// The third press: "So the 2 goes in row 1, column 5. This is a hidden single."
std::string hintOutcome(const Step& step);
// After an elimination was made: "Removed the 4 from row 9, column 3."
std::string hintRemoved(const Step& step);
// After a wrong digit was taken out: "Removed the 8 in row 1, column 5."
std::string hintErased(int digit, int cell);

// "5", "3 and 8", "1, 2 and 9" for a mask of digits (bit d - 1 for digit d).
std::string digitList(unsigned digits);
// "rows 2 and 7", "column 4", "boxes 1, 2 and 3": units of one kind.
std::string unitList(const std::vector<int>& units);

}  // namespace sudoku
