// The soft highlights of the board: the cursor's digit or area, and a
// hint's marks; and what a hint does to the board when it is made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sudoku/board_fixture.h"

using namespace boardtest;

namespace {

// Givens: a 5 at (column 0, row 0) and at (4, 4), a 9 at (8, 0).
std::string rows() {
    // The rows are read left to right from the top, so the index is row * 9 + column: 8 is (8, 0),
    // and 4 * 9 + 4 = 40 is (4, 4).
    std::string r = emptyRows();
    r[0] = '5';
    r[8] = '9';
    r[4 * 9 + 4] = '5';
    return r;
}

// The entries are placed so that none disturbs another, since a typed digit takes its own mark
// from the cells it sees. (2, 6) shares no row, column or box with (8, 8), so its mark 5 outlives
// the 5 typed there; it shares none with (7, 1) either, so a 3 typed at (2, 6) leaves that mark 3
// alone.
class BoardHighlightTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        load(rows());
        type(2, 6, {5, 3}, true);  // marks 5 and 3
        type(7, 1, {3}, true);     // mark 3
        type(8, 8, {5});           // the player's 5; the cursor stays on it
    }
    // The cells whose light is not None, as "column row" pairs, and their kind.
    std::vector<std::pair<int, Slot::Light>> lit() const {
        std::vector<std::pair<int, Slot::Light>> out;
        // Slots are walked in index order, and vectors compare element by element, so an expected
        // list must be in rising slot order too.
        for (int s = 0; s < 81; ++s)
            if (board.slot(s).light() != Slot::Light::None) out.push_back({s, board.slot(s).light()});
        return out;
    }
    // Slots count down the columns, while hint marks, steps and ruledOut() count along the rows:
    // (2, 6) is slot 2 * 9 + 6 = 24 but cell 6 * 9 + 2 = 56 there.
    static int slotOf(int column, int row) { return column * 9 + row; }
};

}  // namespace

// Information, not decoration: the effects level changes nothing.
TEST_F(BoardHighlightTest, ADigitUnderTheCursorLightsEveryCellAndMarkOfIt) {
    for (float effects : {1.0f, 0.0f}) {
        SCOPED_TRACE(effects);
        settings().effectsLevel = effects;
        click(8, 8);
        const std::vector<std::pair<int, Slot::Light>> expected{
            {slotOf(0, 0), Slot::Light::SameDigit}, {slotOf(4, 4), Slot::Light::SameDigit},
            {slotOf(8, 8), Slot::Light::SameDigit}};
        EXPECT_EQ(lit(), expected);
        EXPECT_EQ(at(2, 6).markLight(5), boardImages().sameMarkLight);
        // The light belongs to one mark, not to its cell: the 3 beside the lit 5 stays plain.
        EXPECT_EQ(at(2, 6).markLight(3), nullptr);
        EXPECT_EQ(at(7, 1).markLight(3), nullptr);
    }
}

TEST_F(BoardHighlightTest, AnEmptyCellUnderTheCursorLightsItsRowColumnAndBox) {
    for (float effects : {1.0f, 0.0f}) {
        SCOPED_TRACE(effects);
        settings().effectsLevel = effects;
        click(4, 1);
        std::vector<std::pair<int, Slot::Light>> expected;
        for (int s = 0; s < 81; ++s) {
            const int column = s / 9, row = s % 9;
            if (column == 4 || row == 1 || (column / 3 == 1 && row / 3 == 0)) expected.push_back({s, Slot::Light::Area});
        }
        // The column gives 9 cells, the row 8 more, and the box the 4 that are in neither: (3, 0),
        // (3, 2), (5, 0) and (5, 2).
        EXPECT_EQ(expected.size(), 21u);
        EXPECT_EQ(lit(), expected);
        EXPECT_EQ(at(2, 6).markLight(5), nullptr);
        EXPECT_EQ(at(7, 1).markLight(3), nullptr);
    }
}

TEST_F(BoardHighlightTest, TheLightsFollowTheCursorAndTheDigitsUnderIt) {
    // An arrow onto a given lights the given's digit.
    click(8, 1);
    key(Key::Up);
    // The board holds a single 9, so the list has one entry, and the lights of the 5 under the
    // earlier cursor must be gone.
    EXPECT_EQ(lit(), (std::vector<std::pair<int, Slot::Light>>{{slotOf(8, 0), Slot::Light::SameDigit}}));
    // Typing into the lit area lights the new digit's cells instead.
    click(2, 6);
    key('3');
    EXPECT_EQ(lit(), (std::vector<std::pair<int, Slot::Light>>{{slotOf(2, 6), Slot::Light::SameDigit}}));
    EXPECT_EQ(at(7, 1).markLight(3), boardImages().sameMarkLight);
    // Undone, the cell is empty again and its area is lit.
    board.undo();
    // The cursor is still on (2, 6), which does not see (8, 8), so that cell goes dark although it
    // holds a digit.
    EXPECT_EQ(board.slotAt(2, 6).light(), Slot::Light::Area);
    EXPECT_EQ(board.slotAt(8, 8).light(), Slot::Light::None);
}

TEST_F(BoardHighlightTest, AHintsMarksTakeThePlaceOfTheCursorsLights) {
    sudoku::HintMarks m;
    m.proof = {0, 40};          // reading order: (0, 0) and (4, 4)
    // Reading order again: 9 * 6 + 7 = 61 is row 6, column 7, which is slot 7 * 9 + 6 = 69. The
    // proof cells lie on the diagonal, where both numberings agree.
    m.target = 9 * 6 + 7;       // (7, 6)
    m.digit = 5;
    // In a digit mask, bit d - 1 stands for digit d: 0x04 is 1 << 2, the 3.
    m.removed = {{6 * 9 + 2, 0x04}};  // the 3 of (2, 6)
    m.wrong = 80;               // (8, 8)
    board.showHint(m);
    const std::vector<std::pair<int, Slot::Light>> expected{{slotOf(0, 0), Slot::Light::Proof},
                                                            {slotOf(4, 4), Slot::Light::Proof},
                                                            {slotOf(7, 6), Slot::Light::Target},
                                                            {slotOf(8, 8), Slot::Light::Wrong}};
    EXPECT_EQ(lit(), expected);
    EXPECT_EQ(at(7, 6).hintDigitSprite.image, boardImages().hintDigitImage(5));
    EXPECT_EQ(at(2, 6).markLight(3), boardImages().removedMarkLight);
    // The cursor stands on a 5 and would light this mark, so null shows that its lights are off
    // while the hint is up.
    EXPECT_EQ(at(2, 6).markLight(5), nullptr);
    // Without marks the cursor's lights come back.
    board.showHint(sudoku::HintMarks());
    // These are the three 5s again: (0, 0), (4, 4) and (8, 8).
    EXPECT_EQ(lit().size(), 3u);
    EXPECT_EQ(at(7, 6).hintDigitSprite.image, nullptr);
    EXPECT_EQ(at(2, 6).markLight(5), boardImages().sameMarkLight);
}

TEST_F(BoardHighlightTest, AMadePlacementIsAPlayersEntryThatUndoTakesBack) {
    // The set-up has already typed on this board, so the count is compared with its value here,
    // not with zero.
    const std::size_t before = board.undoCount();
    const std::uint32_t revision = board.revision();
    sudoku::Step step;
    step.cell = 9 * 3 + 1;  // (1, 3)
    step.placed = 7;
    board.makeStep(step);
    EXPECT_EQ(at(1, 3).digit, 7);
    EXPECT_FALSE(at(1, 3).has(Slot::Given));
    EXPECT_EQ(board.cursor(), &at(1, 3));
    EXPECT_EQ(board.undoCount(), before + 1);
    EXPECT_NE(board.revision(), revision);
    board.undo();
    EXPECT_EQ(at(1, 3).digit, 0);
}

TEST_F(BoardHighlightTest, MadeEliminationsLeaveTheMarksAndStayRuledOutThroughASave) {
    sudoku::Step step;
    // 0x14 is bits 2 and 4, so digits 3 and 5. (7, 1) has no mark 1, so that elimination changes
    // no mark and shows up only in ruledOut().
    step.eliminations = {{6 * 9 + 2, 0x14}, {1 * 9 + 7, 0x01}};  // 3 and 5 of (2, 6); 1 of (7, 1)
    const std::size_t before = board.undoCount();
    board.makeStep(step);
    EXPECT_TRUE(marks(2, 6).empty());
    EXPECT_EQ(marks(7, 1), std::vector<int>{3});
    // Eliminations add no undo entry, unlike a placement, even when they remove marks.
    EXPECT_EQ(board.undoCount(), before);
    EXPECT_EQ(board.ruledOut()[6 * 9 + 2], 0x14);
    EXPECT_EQ(board.ruledOut()[1 * 9 + 7], 0x01);
    board.countHint();
    board.countHint();
    const SavedGame game = board.capture();
    EXPECT_EQ(game.hintsUsed, 2u);
    EXPECT_EQ(game.ruledOut[6 * 9 + 2], 0x14);
    // A second board starts without any of this state, so what it reports afterwards must have
    // come through the captured game.
    SudokuRules other(0);
    other.restore(game);
    EXPECT_EQ(other.hintsUsed(), 2u);
    EXPECT_EQ(other.ruledOut(), board.ruledOut());
}

TEST_F(BoardHighlightTest, OnlyChangesToDigitsAndMarksMakeANewRevision) {
    std::uint32_t r = board.revision();
    click(3, 3);
    key(Key::Right);
    key(Key::Space);
    EXPECT_EQ(board.revision(), r);
    // The unary plus turns each lambda into a plain function pointer; four lambdas have four
    // types, and the list could not be deduced from them. The order matters: filling the marks
    // gives undo something to take back, and undo gives redo something to repeat.
    for (auto change : {+[](SudokuRules& b) { b.fillMarks(); }, +[](SudokuRules& b) { b.undo(); },
                        +[](SudokuRules& b) { b.redo(); }, +[](SudokuRules& b) { b.clear(); }}) {
        change(board);
        EXPECT_NE(board.revision(), r);
        // Each change is measured against the one before it, so undo must also give a new number,
        // not bring back the old one.
        r = board.revision();
    }
    click(3, 3);
    key('4');
    EXPECT_NE(board.revision(), r);
}

TEST_F(BoardHighlightTest, TheSolutionIsThatOfTheGivens) {
    SudokuRules solved(0);
    // All cells but (0, 0) are given, so the missing digit can only be solution(0, 0) = 1.
    std::string full;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) full += r == 0 && c == 0 ? '.' : char('0' + solution(r, c));
    solved.loadPuzzle(puzzleFromRows(full));
    EXPECT_EQ(solved.solution()[0], solution(0, 0));
    EXPECT_EQ(solved.solution()[80], solution(8, 8));
}
