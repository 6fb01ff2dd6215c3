// SPDX-License-Identifier: GPL-3.0-or-later
// One hint as the player walks through it with repeated presses of the hint
// key. The first press finds the hint (a wrong digit first, else the
// grader's next step) and names it; the second marks the cells that prove
// it; the third shows the placement or the pencil marks it removes; the
// fourth asks the caller to make it. A wrong digit is named and marked at
// once, and the second press asks for it to be taken away. Any change to
// the board drops a hint in progress (follow). No pixels here: the play
// screen turns text() into glyphs and marks() into the board's highlights.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sudoku/hint.h"

namespace sudoku {

// What the board marks for a hint; cells in reading order.
struct HintMarks {
    std::vector<int> proof;            // the cells that prove the step
    int target = -1;                   // the cell a digit goes into, -1 for none
    int digit = 0;                     // that digit
    std::vector<Elimination> removed;  // the candidates the step takes away
    int wrong = -1;                    // a cell whose digit contradicts the solution

    bool empty() const { return proof.empty() && target < 0 && removed.empty() && wrong < 0; }
};

class HintSession {
public:
    enum class Stage { Idle, Named, Proved, Shown };
    // What a press asks of the caller.
    enum class Action {
        Nothing,    // no hint: the board is full, no step applies or there is no solution (text says which)
        NewHint,    // a new hint began: count it and charge its minute
        Showed,     // more of the hint is shown
        Make,       // make the step (hint().step)
        EraseWrong  // take the wrong digit out of hint().wrongCell
    };

    // One press of the hint key on the board's digits (givens and the
    // player's), the puzzle's solution and the candidates hints ruled out;
    // `revision` is the board's change count at the press.
    Action press(const Grid& board, const Grid& solution, const RuledOut& ruledOut, std::uint32_t revision);
    // Drops the hint when the board changed since the last press.
    void follow(std::uint32_t revision);
    // Forgets the hint and its text.
    void drop();

    Stage stage() const { return stage_; }
    bool active() const { return stage_ != Stage::Idle; }
    const Hint& hint() const { return hint_; }
    // What the screen says now; empty when there is nothing to say.
    const std::string& text() const { return text_; }
    // What the board marks now.
    HintMarks marks() const;

private:
    Action begin(const Grid& board, const Grid& solution, const RuledOut& ruledOut);
    std::string placementText() const;

    Stage stage_ = Stage::Idle;
    Hint hint_;
    std::string text_;
    std::string name_;  // the first press's words, which the later ones build on
    std::uint32_t revision_ = 0;
};

// "4 goes in row 3, column 2" for a placement; "remove the marked 7s" or
// "remove the marked candidates" for eliminations.
std::string stepOutcome(const Step& step);

}  // namespace sudoku
