// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sudoku/hint_session.h"
#include "sudoku/solver.h"

using namespace sudoku;

namespace {

// Positions from the hint table: a hidden single (4 goes in cell 4) and
// locked candidates (removes the 4 from cell 74).
const char* const kHiddenSingle =
    ".917.8.43.24.5..87..39.....35.2....64..685..99....1.52.....62..26..1.53.14.5.276.";
const char* const kLocked =
    "521369847387451692.9.728135..28..3...58913.2...3..2..8879234561.1..9728323.18..7.";

struct Position {
    Grid board{};
    Grid solution{};
    explicit Position(const char* rows) {
        EXPECT_TRUE(fromString(rows, board));
        EXPECT_EQ(countSolutions(board, 2, &solution), 1);
    }
};

using Action = HintSession::Action;
using Stage = HintSession::Stage;

}  // namespace

// Press by press: what is asked of the caller, what is said, what is marked.
TEST(HintSession, FourPressesNameProveShowAndMakeAPlacement) {
    const Position p(kHiddenSingle);
    HintSession s;
    EXPECT_EQ(s.press(p.board, p.solution, RuledOut{}, 7), Action::NewHint);
    EXPECT_EQ(s.stage(), Stage::Named);
    EXPECT_EQ(s.text(), "Look at row 1: one cell can hold a 2.");
    const HintMarks named = s.marks();
    EXPECT_EQ(named.units, std::vector<int>{0});
    EXPECT_TRUE(named.proof.empty());
    EXPECT_TRUE(named.drawn.empty());

    EXPECT_EQ(s.press(p.board, p.solution, RuledOut{}, 7), Action::Showed);
    EXPECT_EQ(s.text(),
              "The other empty cells of row 1 each see a 2 in their column or box, so only row 1, column 5 can hold it.");
    const HintMarks proved = s.marks();
    EXPECT_EQ(proved.proof, s.hint().step.proof);
    EXPECT_FALSE(proved.proof.empty());
    EXPECT_EQ(proved.target, -1);

    EXPECT_EQ(s.press(p.board, p.solution, RuledOut{}, 7), Action::Showed);
    EXPECT_EQ(s.text(), "So the 2 goes in row 1, column 5. This is called a hidden single.");
    const HintMarks shown = s.marks();
    EXPECT_EQ(shown.proof, proved.proof);
    EXPECT_EQ(shown.target, 4);
    EXPECT_EQ(shown.digit, 2);

    EXPECT_EQ(s.press(p.board, p.solution, RuledOut{}, 7), Action::Make);
    EXPECT_FALSE(s.active());
    EXPECT_TRUE(s.text().empty());
    EXPECT_TRUE(s.marks().empty());
}

// The fourth press of an elimination asks for it to be made; the hint then
// stays on its last words, showing the removed candidates going among the
// drawn ones, until the board changes again or H begins the next hint.
TEST(HintSession, AnEliminationShowsTheMarksItRemovesAndThenThemGoing) {
    const Position p(kLocked);
    HintSession s;
    for (int i = 0; i < 3; ++i) s.press(p.board, p.solution, RuledOut{}, 0);
    EXPECT_EQ(s.text(), "So remove the 4 from row 9, column 3. This is called locked candidates.");
    const HintMarks m = s.marks();
    EXPECT_EQ(m.target, -1);
    ASSERT_EQ(m.removed.size(), 1u);
    EXPECT_EQ(m.removed[0].cell, 74);
    EXPECT_EQ(m.removed[0].digits, 0x08);
    EXPECT_EQ(m.units, (std::vector<int>{26, 8}));
    EXPECT_EQ(s.press(p.board, p.solution, RuledOut{}, 0), Action::Make);
    s.madeAt(1);
    s.follow(1);
    EXPECT_EQ(s.stage(), Stage::Done);
    EXPECT_EQ(s.text(), "Removed the 4 from row 9, column 3.");
    const HintMarks done = s.marks();
    EXPECT_EQ(done.drawn.size(), m.drawn.size());
    ASSERT_EQ(done.going.size(), 1u);
    EXPECT_EQ(done.going[0].cell, 74);
    EXPECT_TRUE(done.units.empty());
    EXPECT_TRUE(done.removed.empty());
    // The next press is a new hint, found on the board as it is now.
    RuledOut out{};
    out[74] = 0x08;
    EXPECT_EQ(s.press(p.board, p.solution, out, 1), Action::NewHint);
    EXPECT_EQ(s.stage(), Stage::Named);
    // Made but not confirmed, the hint goes with the board's change.
    HintSession t;
    for (int i = 0; i < 4; ++i) t.press(p.board, p.solution, RuledOut{}, 0);
    t.follow(1);
    EXPECT_FALSE(t.active());
}

TEST(HintSession, StepOutcomeNamesOneDigitOrSeveral) {
    Step pair;
    pair.eliminations = {{3, 0x05}};
    EXPECT_EQ(stepOutcome(pair), "remove the marked candidates");
    pair.eliminations = {{3, 0x100}, {9, 0x100}};
    EXPECT_EQ(stepOutcome(pair), "remove the marked 9s");
}

// A wrong digit is named and marked at once, wherever it stands; the next
// press takes it away and the hint shows it going, on the words that say so.
TEST(HintSession, AWrongDigitInAnyCellComesFirstAndIsTakenAway) {
    const Position p(kHiddenSingle);
    for (int cell = 0; cell < kCells; ++cell) {
        SCOPED_TRACE(cell);
        Grid board = p.board;
        board[cell] = static_cast<std::uint8_t>(p.solution[cell] % 9 + 1);
        const std::string digit = std::to_string(board[cell]);
        // A wrong given is no player's digit; the hint names it all the same.
        HintSession s;
        EXPECT_EQ(s.press(board, p.solution, RuledOut{}, 1), Action::NewHint);
        EXPECT_EQ(s.text(), "The " + digit + " in " + cellName(cell) + " is wrong: press H again to take it out.");
        EXPECT_EQ(s.marks().wrong, cell);
        EXPECT_EQ(s.marks().gone, 0);
        EXPECT_TRUE(s.marks().proof.empty());
        EXPECT_EQ(s.press(board, p.solution, RuledOut{}, 1), Action::EraseWrong);
        EXPECT_EQ(s.hint().wrongCell, cell);
        s.madeAt(2);
        s.follow(2);
        EXPECT_EQ(s.stage(), Stage::Done);
        EXPECT_EQ(s.text(), "Removed the " + digit + " in " + cellName(cell) + ". Undo puts it back.");
        EXPECT_EQ(s.marks().wrong, cell);
        EXPECT_EQ(s.marks().gone, board[cell]);
    }
}

TEST(HintSession, AChangedBoardDropsTheHintAndTheNextPressStartsAgain) {
    const Position p(kHiddenSingle);
    HintSession s;
    s.press(p.board, p.solution, RuledOut{}, 3);
    s.press(p.board, p.solution, RuledOut{}, 3);
    s.follow(3);
    EXPECT_EQ(s.stage(), Stage::Proved);
    s.follow(4);
    EXPECT_FALSE(s.active());
    EXPECT_TRUE(s.text().empty());
    // A press on a board changed since the last one is a new hint.
    s.press(p.board, p.solution, RuledOut{}, 3);
    EXPECT_EQ(s.press(p.board, p.solution, RuledOut{}, 5), Action::NewHint);
    EXPECT_EQ(s.stage(), Stage::Named);
}

TEST(HintSession, AFullBoardNoStepOrNoSolutionSaysSoAndCostsNothing) {
    const Position p(kHiddenSingle);
    HintSession s;
    EXPECT_EQ(s.press(p.solution, p.solution, RuledOut{}, 0), Action::Nothing);
    EXPECT_EQ(s.text(), "The board is full: no hint.");
    EXPECT_FALSE(s.active());
    // Every candidate ruled out: the grader finds no step.
    RuledOut all;
    all.fill(kAllDigits);
    EXPECT_EQ(s.press(p.board, p.solution, all, 0), Action::Nothing);
    EXPECT_EQ(s.text(), "No hint: no step found from here.");
    EXPECT_TRUE(s.marks().empty());
    // A puzzle without a solution (a damaged library) has no wrong digits either.
    EXPECT_EQ(s.press(p.board, Grid{}, RuledOut{}, 0), Action::Nothing);
    EXPECT_EQ(s.text(), "No hint: this puzzle has no solution.");
}
