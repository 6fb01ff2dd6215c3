// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/hint.h"

namespace sudoku {

// Expects 0..26, since unit / 9 indexes kKinds. Unit 22 gives kind 2 and number 22 % 9 + 1 = 5, so
// "box 5".
std::string unitName(int unit) {
    static const char* const kKinds[3] = {"row ", "column ", "box "};
    return kKinds[unit / 9] + std::to_string(unit % 9 + 1);
}

std::string cellName(int cell) {
    return unitName(rowOf(cell)) + ", " + unitName(9 + colOf(cell));
}

std::string Hint::text(const Grid& board) const {
    switch (kind) {
        case Kind::None:
            return "no hint";
        case Kind::WrongDigit:
            return "the " + std::to_string(board[wrongCell]) + " in " + cellName(wrongCell) + " is wrong";
        case Kind::Step:
            break;
    }
    const std::string name = techniqueName(step.technique);
    if (step.unit >= 0) return name + " in " + unitName(step.unit);
    if (step.technique == Technique::NakedSingle) return name + " in " + cellName(step.cell);
    return name + " on the " + std::to_string(step.digit) + "s";
}

// Wrong digits are looked for first because nextStep reasons from the placed digits, and a false
// one would spoil its conclusions. Empty cells are skipped, and the lowest-numbered wrong cell is
// the one reported.
Hint findHint(const Grid& board, const Grid& solution, const RuledOut& ruledOut) {
    Hint hint;
    for (int c = 0; c < kCells; ++c) {
        if (board[c] && board[c] != solution[c]) {
            hint.kind = Hint::Kind::WrongDigit;
            hint.wrongCell = c;
            return hint;
        }
    }
    // When nextStep returns false, kind keeps its default None, which tells the caller there is no
    // step to read.
    if (nextStep(board, ruledOut, hint.step)) hint.kind = Hint::Kind::Step;
    return hint;
}

}  // namespace sudoku
