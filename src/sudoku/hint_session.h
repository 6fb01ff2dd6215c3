// SPDX-License-Identifier: GPL-3.0-or-later
// One hint as the player walks through it with repeated presses of the hint
// key. The first press finds the hint (a wrong digit first, else the
// grader's next step) and says where to look, lighting its units; the second
// says why it holds and marks the cells that prove it; the third shows the
// placement or the candidates it removes; the fourth asks the caller to make
// it. A placement ends the hint there; an elimination stays on its last
// words (Done) with the removed candidates shown going, until the board
// changes or the next press begins a new hint. A wrong digit is named and
// marked at once; the second press asks for it to be taken away and shows it
// going. The candidates a step speaks of are drawn for the player (drawn)
// from the first press on. Any change to the board drops a hint in progress
// (follow). No pixels here: the play screen turns text() into glyphs and
// marks() into the board's highlights.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sudoku/hint.h"

namespace sudoku {

// What the board marks for a hint; cells in reading order.
struct HintMarks {
    std::vector<int> units;            // the units the hint looks at (0..26)
    std::vector<int> proof;            // the cells that prove the step
    int target = -1;                   // the cell a digit goes into, -1 for none
    int digit = 0;                     // that digit
    std::vector<Elimination> removed;  // the candidates the step takes away
    // The candidates the step speaks of, its removals among them: drawn
    // faintly in the cells where the player has no marks.
    std::vector<Elimination> drawn;
    std::vector<Elimination> going;    // of those, the ones the step just took away
    int wrong = -1;                    // a cell whose digit contradicts the solution
    int gone = 0;                      // the digit just taken out of `wrong`

    bool empty() const {
        return units.empty() && proof.empty() && target < 0 && removed.empty() && drawn.empty() && wrong < 0;
    }
};

class HintSession {
public:
    enum class Stage { Idle, Named, Proved, Shown, Done };
    // What a press asks of the caller.
    enum class Action {
        Nothing,    // no hint: the board is full, no step applies or there is no solution (text says which)
        NewHint,    // a new hint began: count it and charge its minute
        Showed,     // more of the hint is shown
        Make,       // make the step (hint().step), then call madeAt
        EraseWrong  // take the wrong digit out of hint().wrongCell, then call madeAt
    };

    // One press of the hint key on the board's digits (givens and the
    // player's), the puzzle's solution and the candidates hints ruled out;
    // `revision` is the board's change count at the press.
    Action press(const Grid& board, const Grid& solution, const RuledOut& ruledOut, std::uint32_t revision);
    // Drops the hint when the board changed since the last press.
    void follow(std::uint32_t revision);
    // The caller made what the press asked; the board is now at `revision`.
    // An elimination or a wrong digit taken out stays on its last words.
    void madeAt(std::uint32_t revision);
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
    // The candidates the step uses and removes, cell by cell.
    std::vector<Elimination> drawnCandidates() const;

    Stage stage_ = Stage::Idle;
    Hint hint_;
    std::string text_;
    Grid board_{};      // the board the hint was found on
    std::uint32_t revision_ = 0;
};

// "4 goes in row 3, column 2" for a placement; "remove the marked 7s" or
// "remove the marked candidates" for eliminations.
std::string stepOutcome(const Step& step);

}  // namespace sudoku
