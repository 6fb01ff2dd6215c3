// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "sudoku/hint_session.h"
#include "sudoku/hint_words.h"
#include "sudoku/solver.h"
#include "hint_positions.h"

using namespace sudoku;

namespace {

// What the first three presses say on each position of hint_positions.h,
// and the units the first press lights.
struct Words {
    // Links a row of words to its board: boardOf() looks the position up by this value, and the
    // first test checks that the hint found there uses the same technique.
    Technique technique;
    const char* where;
    const char* why;
    const char* outcome;
    // Unit numbers run over rows 0-8, columns 9-17 and boxes 18-26, so {8, 10, 24} is row 9,
    // column 2 and box 7. The vectors are compared whole, so order counts: locked candidates put
    // box 26 before row 8. The list is empty where the first text names no particular unit.
    std::vector<int> units;
};

const Words kWords[] = {
    {Technique::HiddenSingle,
     "Look at row 1: one cell can hold a 2.",
     "The other empty cells of row 1 each see a 2 in their column or box, so only row 1, column 5 can hold it.",
     "So the 2 goes in row 1, column 5. This is called a hidden single.",
     {0}},
    {Technique::NakedSingle,
     "Look at row 9, column 2: only one digit fits there.",
     "Its row, column and box already hold every digit but 6, so 6 is all that is left for it.",
     "So the 6 goes in row 9, column 2. This is called a naked single.",
     {8, 10, 24}},
    {Technique::LockedCandidates,
     "Look at the 4s of box 9.",
     "In box 9 the 4 can only go in row 9, so no cell of row 9 outside box 9 can hold a 4.",
     "So remove the 4 from row 9, column 3. This is called locked candidates.",
     {26, 8}},
    {Technique::NakedPair,
     "Look at row 5: two cells hold only two digits between them.",
     "In row 5, columns 4 and 6 can hold only 4 and 6, so those digits go there and no other cell of row 5 can hold them.",
     "So remove the 4 from row 5, column 8. This is called a naked pair.",
     {4}},
    {Technique::HiddenPair,
     "Look at row 1: two digits fit in only two cells.",
     "In row 1 the 2 and 6 fit only in columns 2 and 6, so those cells hold them and not 4 or 7.",
     "So remove the marked candidates from row 1, column 2 and row 1, column 6. This is called a hidden pair.",
     {0}},
    {Technique::NakedTriple,
     "Look at column 3: three cells hold only three digits between them.",
     "In column 3, rows 1, 7 and 8 can hold only 1, 4 and 7, so those digits go there and no other cell of column 3 can hold them.",
     "So remove the marked candidates from 3 cells. This is called a naked triple.",
     {11}},
    {Technique::HiddenTriple,
     "Look at box 5: three digits fit in only three cells.",
     "In box 5 the 3, 4 and 8 fit only in the three marked cells, so those cells hold them and not 1, 2 or 9.",
     "So remove the marked candidates from 3 cells. This is called a hidden triple.",
     {22}},
    {Technique::NakedQuad,
     "Look at box 2: four cells hold only four digits between them.",
     "In box 2, the four marked cells can hold only 3, 5, 6 and 9, so those digits go there and no other cell of box 2 can hold them.",
     "So remove the marked candidates from 4 cells. This is called a naked quad.",
     {19}},
    {Technique::XWing,
     "Look at the 5s of rows 6 and 9.",
     "In rows 6 and 9 the 5 fits only in columns 2 and 7, so these rows take the 5s of columns 2 and 7 and no other cell of columns 2 and 7 can hold a 5.",
     "So remove the 5s from row 5, column 2 and row 7, column 7. This is called an X-Wing.",
     {5, 8, 10, 15}},
    {Technique::Swordfish,
     "Look at the 5s of rows 1, 4 and 6.",
     "In rows 1, 4 and 6 the 5 fits only in columns 3, 4 and 8, so these rows take the 5s of columns 3, 4 and 8 and no other cell of columns 3, 4 and 8 can hold a 5.",
     "So remove the 5 from row 2, column 3. This is called a Swordfish.",
     {0, 3, 5, 11, 12, 16}},
    {Technique::XYWing,
     "Look at row 9, column 2 and the two marked cells it sees.",
     "Row 9, column 2 holds 3 or 8. With 8, row 7, column 1 is a 6; with 3, row 9, column 8 is. So no cell that sees both can hold a 6.",
     "So remove the 6s from row 7, column 9 and row 9, column 3. This is called an XY-Wing.",
     {}},
    {Technique::XYZWing,
     "Look at row 9, column 3 and the two marked cells it sees.",
     "Row 9, column 3 holds 2, 6 or 9 and the cells it sees 2 or 9 and 2 or 6. Whatever it holds, one of the three is a 2, so no cell that sees all three can hold a 2.",
     "So remove the 2 from row 8, column 3. This is called an XYZ-Wing.",
     {}},
    {Technique::Coloring,
     "Look at the 5s that have only two places in a row, column or box.",
     "The marked 5s come in pairs, the only two places for a 5 in a row, column or box, so they take turns: one turn holds the 5s. Row 4, column 5 and row 6, column 1 see both turns, so none can hold a 5.",
     "So remove the 5s from row 4, column 5 and row 6, column 1. This is called coloring.",
     {}},
    {Technique::Chain,
     "Look at the 4 in row 3, column 2 and the marked cells linked to it.",
     "If row 3, column 2 holds the 4, it rules out the 4 in row 6, column 2. If it does not, the marked links, each forcing the next, rule that out too. Either way it goes.",
     "So remove the 4 from row 6, column 2. This is called a chain.",
     {}},
};

struct Position {
    Grid board{};
    Grid solution{};
    // Asking for up to 2 solutions and expecting 1 shows that the puzzle is unique as well as
    // solvable, and fills in the solution that press() and findHint() need. The checks are EXPECTs
    // because an ASSERT returns from its function, which does not compile in a constructor.
    explicit Position(const char* rows) {
        EXPECT_TRUE(fromString(rows, board));
        EXPECT_EQ(countSolutions(board, 2, &solution), 1);
    }
};

// Gives the first position listed for the technique, or nullptr if there is none. The tests hand
// the result straight to Position, so a new row in kWords needs an entry in kPositions too.
const char* boardOf(Technique t) {
    for (const hint_positions::Position& p : hint_positions::kPositions)
        if (p.technique == t) return p.board;
    return nullptr;
}

// The digits a text speaks of, once the numbers of rows, columns and boxes
// and the counts of cells are taken out.
std::set<int> digitsSpokenOf(const std::string& text) {
    // Takes out a whole list of places at once: "In rows 6 and 9 the 5 fits only in columns 2 and
    // 7" keeps just the 5. Counts must go as well, or the "4 cells" of the naked quad would add a
    // 4 to its 3, 5, 6 and 9. The lookahead ends a list before a digit with an s, such as "5s",
    // which is a digit of the puzzle and no place. Ignoring case covers "Row 9" at the start of a
    // sentence.
    static const std::regex places("(rows?|columns?|box|boxes) [1-9]((, | and )[1-9](?![0-9s]))*|[1-9] cells",
                                   std::regex::icase);
    const std::string rest = std::regex_replace(text, places, "");
    std::set<int> digits;
    for (char c : rest)
        if (c >= '1' && c <= '9') digits.insert(c - '0');
    return digits;
}

// Bit d - 1 stands for digit d, so a mask of 0x103 adds 1, 2 and 9. Cells are dropped: the result
// is the union over the whole list.
std::set<int> digitsOf(const std::vector<Elimination>& list) {
    std::set<int> digits;
    for (const Elimination& e : list)
        for (int d = 1; d <= 9; ++d)
            if (e.digits & (1u << (d - 1))) digits.insert(d);
    return digits;
}

// The step's uses and eliminations together, cell by cell.
std::vector<std::uint16_t> byCell(const Step& step) {
    std::vector<std::uint16_t> masks(kCells, 0);
    // Masks are merged with OR because a cell can be in both lists: the cells of a hidden pair
    // keep two digits the step rests on and lose others.
    for (const Elimination& e : step.uses) masks[e.cell] |= e.digits;
    for (const Elimination& e : step.eliminations) masks[e.cell] |= e.digits;
    return masks;
}

}  // namespace

TEST(HintWords, EveryTechniqueSaysWhereWhyAndWhatFollows) {
    for (const Words& w : kWords) {
        SCOPED_TRACE(techniqueName(w.technique));
        const Position p(boardOf(w.technique));
        HintSession s;
        // The last argument stays 0 through all three presses. A different number would mean a
        // changed board, and the press would begin a new hint instead of moving this one on.
        s.press(p.board, p.solution, RuledOut{}, 0);
        // With another technique none of the texts below could match, so this stops the test,
        // including the rows still to come.
        ASSERT_EQ(s.hint().step.technique, w.technique);
        EXPECT_EQ(s.text(), w.where);
        EXPECT_EQ(s.marks().units, w.units);
        s.press(p.board, p.solution, RuledOut{}, 0);
        EXPECT_EQ(s.text(), w.why);
        s.press(p.board, p.solution, RuledOut{}, 0);
        EXPECT_EQ(s.text(), w.outcome);
    }
}

// From the first press on, the hint draws the candidates its reasoning
// rests on and those it removes, nothing else; singles reason from placed
// digits and draw none.
TEST(HintWords, TheCandidatesDrawnAreExactlyThoseTheWordsSpeakOf) {
    for (const hint_positions::Position& pos : hint_positions::kPositions) {
        SCOPED_TRACE(techniqueName(pos.technique));
        const Position p(pos.board);
        HintSession s;
        s.press(p.board, p.solution, RuledOut{}, 0);
        // Copies, so the two later presses cannot alter what the first one gave.
        const Step step = s.hint().step;
        const std::vector<Elimination> drawn = s.marks().drawn;
        std::vector<std::uint16_t> masks(kCells, 0);
        for (const Elimination& e : drawn) {
            // The line after this assigns instead of merging, so a second entry for a cell would
            // overwrite the first unnoticed without this check.
            EXPECT_EQ(masks[e.cell], 0) << "cell " << e.cell << " drawn twice";
            masks[e.cell] = e.digits;
        }
        // Compares all 81 masks, so the order of the drawn list does not matter, but one candidate
        // too many or too few fails.
        EXPECT_EQ(masks, byCell(step));
        // A chain may also place a digit, but it argues from candidates, so it does not count as a
        // single here.
        const bool single = step.cell >= 0 && step.technique != Technique::Chain;
        EXPECT_EQ(drawn.empty(), single);

        s.press(p.board, p.solution, RuledOut{}, 0);
        std::string words = s.text();
        s.press(p.board, p.solution, RuledOut{}, 0);
        words += " " + s.text();
        const std::set<int> spoken = digitsSpokenOf(words);
        // For the hidden pair the words give 2, 6, 4 and 7, and the drawn masks must hold exactly
        // these digits. A single draws nothing, so its words may name only the digit placed.
        EXPECT_EQ(spoken, single ? std::set<int>{step.placed} : digitsOf(drawn)) << words;
    }
}

// What is drawn are real candidates of open cells: no placed peer holds the
// digit. A step that looks at units uses only cells of them.
TEST(HintWords, DrawnCandidatesAreCandidatesInTheCellsTheStepLooksAt) {
    for (const hint_positions::Position& pos : hint_positions::kPositions) {
        SCOPED_TRACE(techniqueName(pos.technique));
        const Position p(pos.board);
        const Hint hint = findHint(p.board, p.solution, RuledOut{});
        for (const Elimination& e : hint.step.uses) {
            EXPECT_EQ(p.board[e.cell], 0) << e.cell;
            for (int peer = 0; peer < kCells; ++peer) {
                // Skipping empty peers also keeps the shift below from being by -1.
                if (peer == e.cell || !sees(peer, e.cell) || !p.board[peer]) continue;
                EXPECT_FALSE(e.digits & (1u << (p.board[peer] - 1))) << e.cell << " sees " << peer;
            }
            // A step without units has no place to check against; its candidates have still been
            // held against their peers above.
            if (hint.step.units.empty()) continue;
            bool inLitUnit = false;
            for (int u : hint.step.units)
                for (int c : tables().unitCells[u]) inLitUnit |= c == e.cell;
            EXPECT_TRUE(inLitUnit) << e.cell;
        }
    }
}

// A unit with one empty cell left says so instead of naming other cells.
TEST(HintWords, AHiddenSingleInTheLastEmptyCellOfItsUnit) {
    const Position p(boardOf(Technique::HiddenSingle));
    Grid board = p.solution;
    // Cell 4 is row 1, column 5, now the only empty cell of its row, column and box alike. The
    // expected text settles that the row is the one named.
    board[4] = 0;
    Step step;
    ASSERT_TRUE(nextStep(board, RuledOut{}, step));
    EXPECT_EQ(hintWhy(step, board), "Row 1 has one empty cell left, row 1, column 5, and 2 is the digit it lacks.");
}

TEST(HintWords, ListsOfDigitsAndUnits) {
    // Bit 4 is digit 5; 0x084 has bits 2 and 7, hence 3 and 8.
    EXPECT_EQ(digitList(0x010), "5");
    EXPECT_EQ(digitList(0x084), "3 and 8");
    EXPECT_EQ(digitList(0x103), "1, 2 and 9");
    EXPECT_EQ(unitList({3}), "row 4");
    // Numbers count from 0 within each kind: 10 - 9 + 1 is column 2, and 18 - 18 + 1 is box 1.
    EXPECT_EQ(unitList({10, 14}), "columns 2 and 6");
    EXPECT_EQ(unitList({18, 19, 20}), "boxes 1, 2 and 3");
}

TEST(HintWords, TheWordsAfterTheStepNameWhatWasTakenAway) {
    Step one;
    one.eliminations = {{74, 0x08}};
    EXPECT_EQ(hintRemoved(one), "Removed the 4 from row 9, column 3.");
    Step many;
    // One digit in several cells takes the plural, and three cells are counted instead of named.
    many.eliminations = {{1, 0x10}, {2, 0x10}, {3, 0x10}};
    EXPECT_EQ(hintRemoved(many), "Removed the 5s from 3 cells.");
    Step mixed;
    // Two digits from one cell are both named here, where stepOutcome() says only "the marked
    // candidates".
    mixed.eliminations = {{1, 0x05}};
    EXPECT_EQ(hintRemoved(mixed), "Removed 1 and 3 from row 1, column 2.");
    // The digit comes first, then the cell. Swapped, the text would speak of a 4 in row 1, column
    // 9.
    EXPECT_EQ(hintErased(8, 4), "Removed the 8 in row 1, column 5. Undo puts it back.");
}
